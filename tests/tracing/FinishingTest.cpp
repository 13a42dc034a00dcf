#include "common/GameIndices.h"
#include "support/Hints.h"
#include "tracing/Lessons.h"

namespace kiboo {
namespace {

// The line up to the point of it nearest to a design point.
Strokes lineUntil(int number, Vec2 end) {
    Strokes line = glyphLine(numberLesson.sheet, numberLesson.name(number));
    auto& last = line.back();
    const auto nearest = std::ranges::min_element(last, {}, [&](Vec2 point) { return (point - end).length(); });
    last.erase(nearest + 1, last.end());
    return line;
}

TEST(NumberLesson, FinishesOneOnlyWithAllFourCheckpointsAndSixOnlyWhereItsLoopCloses) {
    // Past the last checkpoint but one: the third of "1", the 24th of "6".
    const std::array<std::pair<int, Vec2>, 2> almost{{{1, {571, 275}}, {6, {566, 357}}}};
    for (const auto& [number, end] : almost) {
        SCOPED_TRACE(number);
        Play play;
        Tool_Index_number = number;
        play.open("Learn_Part2_Trace");
        play.frame();
        trace(play, numberLesson, lineUntil(number, end));
        play.wait(1);
        EXPECT_FALSE(play.sees("Trace_BG.png"));
        traceGlyph(play, numberLesson, number);
        play.frame();
        EXPECT_TRUE(play.sees("Trace_BG.png"));
    }
}

class Finishing : public testing::TestWithParam<const Lesson*> {};

TEST_P(Finishing, FinishesATraceOnceWhateverIsTracedAfterIt) {
    Play play(GetParam()->sceneClass);
    traceGlyph(play, *GetParam(), 1);
    traceGlyph(play, *GetParam(), 1);
    play.wait(4);
    EXPECT_EQ(play.count("sound cheer_star.mp3"), 1);
    EXPECT_EQ(play.all(WordCard::panelPicture).size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(, Finishing, testing::Values(&capitalLesson, &smallLetterLesson, &numberLesson),
                         [](const auto& info) { return std::string(info.param->sceneClass); });

struct Dot {
    char letter;
    Seconds toTheDot;  ///< how long the hint's hand takes to reach the dot, after the stem's lift
    friend void PrintTo(const Dot& dot, std::ostream* out) { *out << dot.letter; }
};

class Dotting : public testing::TestWithParam<std::tuple<Dot, Size>> {};

// After the stem the hand goes to the dot and on beside it: a tap where its finger points, at either stop, dots the
// letter and finishes it.
TEST_P(Dotting, FinishesTheLetterByATapWhereTheHandPoints) {
    const auto& [dot, window] = GetParam();
    const int glyph = dot.letter - 'a' + 1;
    for (const int stop : {1, 2}) {
        SCOPED_TRACE(stop == 1 ? "on the dot" : "beside it");
        Play play({.size = window});
        Tool_Index_Small = glyph;
        play.open(smallLetterLesson.sceneClass);
        play.frame();
        trace(play, smallLetterLesson, {glyphLine(smallLetterLesson.sheet, smallLetterLesson.name(glyph)).front()});
        play.wait(dot.toTheDot * stop);
        const Vec2 fingertip = hintTipOf(play, "Hand.png");
        play.tapAt(fingertip);
        play.frame();
        EXPECT_TRUE(play.sees("Trace_BG_Small.png")) << "a tap at " << fingertip << " does not finish it";
    }
}

std::string dotAndWindow(const testing::TestParamInfo<Dotting::ParamType>& info) {
    const Size window = std::get<1>(info.param);
    return std::string(1, std::get<0>(info.param).letter) + "_" + std::to_string(static_cast<int>(window.width)) + "x" +
           std::to_string(static_cast<int>(window.height));
}

INSTANTIATE_TEST_SUITE_P(, Dotting,
                         testing::Combine(testing::Values(Dot{'i', 1.2}, Dot{'j', 0.8}),
                                          testing::ValuesIn(everyWindow)),
                         dotAndWindow);

// A 1024 wide window of a phone's shape is no tablet: its capitals stay where the frame puts them, and are finished
// there, as on any wide window.
TEST(Capitals, StayInPlaceOnAWideWindowOfATabletsWidth) {
    Play play("Learn_Alphabet_Trace", {.size = {1024, 600}});
    ASSERT_FALSE(play.space().hasTabletShape());
    traceGlyph(play, capitalLesson, 1);
    play.frame();
    EXPECT_TRUE(play.sees("Aplpha_Trace_BG.png"));
}

TEST(Capitals, ShowTheNextStrokeOnceOneIsDoneAndNotBefore) {
    Play play("Learn_Alphabet_Trace");
    const Strokes a = glyphLine(capitalLesson.sheet, "A");
    trace(play, capitalLesson, {a[0]});
    // The hint of the right leg: from the top of the A to its right foot, 1.2 s each way.
    play.wait(1.2 + 1.2);
    EXPECT_THAT(play.centreOf("TraceHand.png"), IsNear(Vec2{713, 140}, 8));
    trace(play, capitalLesson, {a[1]});
    play.wait(0.9 + 0.9);
    EXPECT_THAT(play.centreOf("TraceHand.png"), IsNear(Vec2{655, 226}, 8));
    trace(play, capitalLesson, {a[2]});
    play.frame();
    EXPECT_FALSE(play.sees("TraceHand.png"));
    EXPECT_TRUE(play.sees("Aplpha_Trace_BG.png"));
}

}  // namespace
}  // namespace kiboo
