#include "common/GameIndices.h"
#include "support/Hints.h"
#include "tracing/Lessons.h"

namespace kiboo {
namespace {

// The centre of a sprite's box in the window, where the lesson's mapping puts a design point.
Vec2 designed(const Play& play, const Lesson& lesson, Vec2 point) {
    return lesson.onGlyph(play.space(), point);
}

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

class EveryLesson : public testing::TestWithParam<const Lesson*> {};

TEST_P(EveryLesson, FinishesATraceOnceWhateverIsTracedAfterIt) {
    Play play(GetParam()->sceneClass);
    traceGlyph(play, *GetParam(), 1);
    traceGlyph(play, *GetParam(), 1);
    play.wait(4);
    EXPECT_EQ(play.count("sound cheer_star.mp3"), 1);
    EXPECT_EQ(play.all(WordCard::panelPicture).size(), 1U);
}

TEST_P(EveryLesson, AnswersOnlyTheCardsButtonsOnceItsVoicesHaveSpoken) {
    const Lesson& lesson = *GetParam();
    Play play(lesson.sceneClass);
    traceGlyph(play, lesson, 1);
    play.waitToSee(WordCard::panelPicture, 3);
    play.wait(1);
    const Vec2 replay = play.centreOf("BT_Refresh.png");
    play.tapAt(replay);
    play.wait(0.1);
    EXPECT_TRUE(play.sees(WordCard::panelPicture)) << "too soon";
    play.wait(1.2);
    play.tapAt(play.centreOf("Color_3.png"));
    EXPECT_EQ(Color_Index, 1) << "the swatches sleep under the card";
    play.tapAt(replay);
    play.frame();
    EXPECT_FALSE(play.sees(WordCard::panelPicture));
    EXPECT_TRUE(play.sees(lesson.guide(1)));

    traceGlyph(play, lesson, 1);
    play.waitToSee(WordCard::panelPicture, 3);
    play.wait(2.3);
    play.news();
    play.tapOn("BT_Home.png");
    play.frame();
    EXPECT_EQ(play.scene(), "StudyLevelScreen");
    EXPECT_EQ(play.count("host IntertialCall"), &lesson == &numberLesson ? 1 : 0);
}

// A double tap on Next within one frame opens the next glyph once: from the last but one, the last, and not past it.
TEST_P(EveryLesson, GoesOnOneGlyphForADoubleTapOnNext) {
    const Lesson& lesson = *GetParam();
    Play play;
    *lesson.index = lesson.glyphs - 1;
    play.open(lesson.sceneClass);
    play.frame();
    traceGlyph(play, lesson, lesson.glyphs - 1);
    play.waitToSee(WordCard::panelPicture, 3);
    play.wait(2.3);
    const Vec2 next = play.centreOf("BT_Next.png");
    for (int tap = 0; tap < 2; ++tap) {
        play.down(next);
        play.up(next);
    }
    play.frame();
    play.wait(0.5);
    EXPECT_EQ(*lesson.index, lesson.glyphs);
    EXPECT_TRUE(play.sees(lesson.guide(lesson.glyphs)));
    EXPECT_FALSE(play.sees(WordCard::panelPicture));
}

INSTANTIATE_TEST_SUITE_P(, EveryLesson, testing::Values(&capitalLesson, &smallLetterLesson, &numberLesson),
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

class InEveryWindowTracing : public InEveryWindow {};

TEST_P(InEveryWindowTracing, PutsTheSmallLettersHandsFingertipOnTheCheckpointItShows) {
    Play play("Small_Alphabet_Tracing", {.size = GetParam()});
    play.wait(0.8);
    const Vec2 fingertip = hintTipOf(play, "Hand.png");
    EXPECT_THAT(fingertip, IsNear(designed(play, smallLetterLesson, {680, 460}), 2));
}

TEST_P(InEveryWindowTracing, KeepsTheNumberStripWithTheNumberOnWideWindowsAndAtTheTopOnTallerOnes) {
    Play play("Learn_Part2_Trace", {.size = GetParam()});
    const DesignSpace space = play.space();
    const bool taller = space.designScaleX < space.designScaleY;
    for (const auto& [number, x] : {std::pair{1, 28}, {10, 415}, {11, 483}, {20, 1095}}) {
        const Vec2 expected = taller ? space.raw(x, 612) : designed(play, numberLesson, {x, 612});
        EXPECT_THAT(play.centreOf(std::to_string(number)), IsNear(expected, 1)) << number;
    }
}

// How far apart two boxes lie: 0 where they meet.
float apart(const Rect& a, const Rect& b) {
    return std::max({a.left - b.right, b.left - a.right, a.bottom - b.top, b.bottom - a.top, 0.0F});
}

// Where an arrow would lie under the card it is moved out, along one axis and just clear of the card.
void expectClearByTheLeast(const Rect& arrow, const Rect& card, Vec2 planned) {
    EXPECT_FALSE(arrow.intersects(card));
    EXPECT_LE(apart(arrow, card), 2) << "further than clears the card";
    const Vec2 shift = arrow.centre() - planned;
    EXPECT_GT(shift.length(), 0);
    EXPECT_LT(std::min(std::abs(shift.x), std::abs(shift.y)), 0.5) << "not along one axis";
}

TEST_P(InEveryWindowTracing, MovesACapitalsArrowOnlyWhereItWouldLieUnderTheCard) {
    Play play("Learn_Alphabet_Trace", {.size = GetParam()});
    const DesignSpace space = play.space();
    const Rect outline = play.find("Trace_A.png").box;
    const float margin = 14 * space.m;
    const Rect card{outline.left + margin, outline.bottom + margin, outline.right - margin, outline.top - margin};
    const bool wide = space.designScaleX > space.designScaleY;
    for (const float x : {238, 848}) {
        SCOPED_TRACE(x);
        const Vec2 planned = wide ? capitalLesson.onGlyph(space, {x, 320}) : space.raw(x, 320);
        const float half = 72 * 0.5F * space.m / 2;
        const Rect plannedBox{planned.x - half, planned.y - half, planned.x + half, planned.y + half};
        const auto arrows = play.all("next_icon.png");
        const auto arrow = std::ranges::min_element(
            arrows, {}, [&](const Play::Seen& seen) { return (seen.box.centre() - planned).length(); });
        if (plannedBox.intersects(card)) {
            expectClearByTheLeast(arrow->box, card, planned);
        } else {
            EXPECT_THAT(arrow->box.centre(), IsNear(planned, 0.5));
        }
    }
}

INSTANTIATE_IN_EVERY_WINDOW(InEveryWindowTracing);

}  // namespace
}  // namespace kiboo

namespace kiboo {
namespace {

TEST(SmallLetters, LeaveByTheBackKeyEvenUnderTheCard) {
    Play play("Small_Alphabet_Tracing");
    traceGlyph(play, smallLetterLesson, 1);
    play.waitToSee(WordCard::panelPicture, 3);
    play.back();
    play.frame();
    play.frame();
    EXPECT_EQ(play.scene(), "StudyLevelScreen");
}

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
