#include "tracing/Lessons.h"

namespace kiboo {
namespace {

using Lands = Play::Thumb::Lands;

class ThumbOnTheRoom : public testing::TestWithParam<std::tuple<const Lesson*, Size, Lands>> {};

// Every glyph is finished by the finger that traces it, while a thumb rests beside it and wobbles a pixel or two,
// landed before the finger or after it.
TEST_P(ThumbOnTheRoom, LeavesEveryGlyphToTheTracingFinger) {
    const auto& [lesson, window, lands] = GetParam();
    Play play(lesson->sceneClass, {.size = window});
    play.restThumb({lands, [](Play& resting) { return besideTheGlyph(resting); }});
    for (int glyph = 1; glyph <= lesson->glyphs; ++glyph) {
        SCOPED_TRACE(lesson->name(glyph));
        traceGlyph(play, *lesson, glyph);
        ASSERT_NO_THROW(play.waitToSee(WordCard::panelPicture, 3));
        if (glyph == lesson->glyphs) break;
        play.wait(2.2);
        play.tapOn("BT_Next.png");
        play.frame();
    }
}

std::string lessonWindowAndThumb(const testing::TestParamInfo<ThumbOnTheRoom::ParamType>& info) {
    const auto& [lesson, window, lands] = info.param;
    return std::string(lesson->sceneClass) + "_" + std::to_string(static_cast<int>(window.width)) + "x" +
           std::to_string(static_cast<int>(window.height)) + (lands == Lands::First ? "_ThumbFirst" : "_ThumbAfter");
}

INSTANTIATE_TEST_SUITE_P(, ThumbOnTheRoom,
                         testing::Combine(testing::Values(&capitalLesson, &smallLetterLesson, &numberLesson),
                                          testing::Values(Size{1136, 640}, Size{2048, 1536}),
                                          testing::Values(Lands::First, Lands::After)),
                         lessonWindowAndThumb);

}  // namespace
}  // namespace kiboo
