#pragma once

#include <functional>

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
};

/// Tests name a lesson by its scene class.
void PrintTo(const Lesson* lesson, std::ostream* out);

extern const Lesson capitalLesson;
extern const Lesson smallLetterLesson;
extern const Lesson numberLesson;

/// Draws along the strokes, a finger down for each, one move a frame.
void trace(Play& play, const Lesson& lesson, const Strokes& strokes);
/// The whole line of a glyph, or part of it.
void traceGlyph(Play& play, const Lesson& lesson, int glyph, double share = 1);

}  // namespace kiboo
