#pragma once

#include <functional>

#include "engine/DrawList.h"
#include "support/Play.h"
#include "tracing/GlyphLines.h"
#include "tracing/WordCard.h"

namespace kiboo {

/// What a test needs to know of a tracing lesson, as the child sees it.
struct Lesson {
    const char* sceneClass;
    const char* sheet;
    int glyphs;
    const char* fill;
    std::string (*name)(int glyph);
    std::string (*guide)(int glyph);
    std::string (*trace)(int glyph);
    /// Where a design point of the trace area lies in a window.
    Vec2 (*onGlyph)(const DesignSpace& space, Vec2 point);
    int* index;
    /// The stencil's picture, and the opaque card in its middle that the child sees, in design units.
    Size picture;
    Size card;
    /// The hand that demonstrates the glyph, and how long after it shows its finger reaches the glyph's start.
    const char* hand;
    Seconds handToStart;
};

/// Tests name a lesson by its scene class.
void PrintTo(const Lesson* lesson, std::ostream* out);

extern const Lesson capitalLesson;
extern const Lesson smallLetterLesson;
extern const Lesson numberLesson;

/// A test of each lesson in each of `everyWindow`, or of the windows that `everyLessonIn` is given.
class LessonInWindow : public testing::TestWithParam<std::tuple<const Lesson*, Size>> {};
/// The test's name for its lesson and window, as `Learn_Part2_Trace_1024x768`.
std::string lessonAndWindow(const testing::TestParamInfo<LessonInWindow::ParamType>& info);
/// The three lessons, each in each of the windows.
inline auto everyLessonIn(const auto& windows) {
    return testing::Combine(testing::Values(&capitalLesson, &smallLetterLesson, &numberLesson),
                            testing::ValuesIn(windows));
}
#define INSTANTIATE_FOR_EVERY_LESSON_IN_EVERY_WINDOW(Suite) \
    INSTANTIATE_TEST_SUITE_P(, Suite, everyLessonIn(everyWindow), lessonAndWindow)

/// A spot of the lesson's room where a tap answers nothing: left of the glyph's card, halfway to the window's edge.
Vec2 besideTheGlyph(const Play& play);
/// The stencil's card of the glyph shown, less the clear margin round it, in the window.
Rect cardOf(const Play& play, const Lesson& lesson, int glyph);

/// Draws along the strokes, a finger down for each, one move a frame.
void trace(Play& play, const Lesson& lesson, const Strokes& strokes);
/// The whole line of a glyph, or part of it.
void traceGlyph(Play& play, const Lesson& lesson, int glyph, double share = 1);

/// The paint dabs of the frame's drawing, first laid first, which must all lie in one batch.
std::vector<DrawList::Quad> dabQuads();

}  // namespace kiboo
