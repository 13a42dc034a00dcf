/*
 * Plays whole tracing scenes with simulated touches and checks what a child meets: when and in
 * which colour a trace paints, where the hand, card, stars and buttons stand, and how the arrows
 * move through the glyphs. What differs between lessons comes from the Lesson objects, so one test
 * body serves several scenes. Paint is judged by the dab quads of the drawing, touches and taps by
 * what later frames show. Tests that need a certain glyph set its index before they open the
 * scene.
 */
#include "common/GameIndices.h"
#include "engine/Director.h"
#include "support/Hints.h"
#include "tracing/Lessons.h"

namespace kiboo {
namespace {

// The corners that the dabs of the frame's drawing begin with.
std::vector<DrawList::Vertex> dabCorners() {
    std::vector<DrawList::Vertex> corners;
    for (const DrawList::Quad& quad : dabQuads()) corners.push_back(quad[0]);
    return corners;
}

class EachLesson : public testing::TestWithParam<const Lesson*> {};

// The order of the steps matters: the half line from the middle must paint nothing at first, and
// the very same half line must paint once a trace has begun on the start.
TEST_P(EachLesson, PaintsOnlyOnceATouchHasBegunOnTheStartAndInTheCrayonOfTheMoment) {
    const Lesson& lesson = *GetParam();
    Play play(lesson.sceneClass);
    const Strokes line = glyphLine(lesson.sheet, lesson.name(1));
    // Keeps the first stroke from its middle point on, so that the touch lands away from the
    // start: of 40 points, those from index 20.
    Strokes fromTheMiddle{{line[0].begin() + static_cast<long>(line[0].size() / 2), line[0].end()}};
    trace(play, lesson, fromTheMiddle);
    EXPECT_TRUE(dabCorners().empty()) << "unarmed";

    play.tapOn("Color_3.png");
    trace(play, lesson, firstPart(line, 0.3));
    const size_t red = dabCorners().size();
    EXPECT_GT(red, 10U);
    play.tapOn("Color_4.png");
    trace(play, lesson, fromTheMiddle);
    const std::vector<DrawList::Vertex> corners = dabCorners();
    EXPECT_GT(corners.size(), red);
    // The oldest dab comes first and the newest last, so this pair shows that a new crayon leaves
    // the earlier paint as it was.
    EXPECT_EQ(corners.front().tint, (Color{254, 0, 0}));
    EXPECT_EQ(corners.back().tint, (Color{13, 254, 1}));

    traceGlyph(play, lesson, 1);
    play.frame();
    EXPECT_EQ(play.find(lesson.fill).color, (Color{13, 254, 1})) << "the fill takes the crayon of the finish";
}

// The card of the small letters stands in the middle of the window, and its stars where the window's own shape puts
// them; the other lessons place both as they place their glyph.
TEST_P(EachLesson, SparklesItsCardsStarsAtItsCorners) {
    const Lesson& lesson = *GetParam();
    Play play(lesson.sceneClass, {.size = {1024, 768}});
    traceGlyph(play, lesson, 1);
    play.waitToSee(WordCard::panelPicture, 3);
    const DesignSpace space = play.space();
    const auto place = [&](Vec2 point) {
        return &lesson == &smallLetterLesson ? space.raw(point) : lesson.onGlyph(space, point);
    };
    EXPECT_THAT(play.find(WordCard::panelPicture).box.centre(), IsNear(place({568, 320}), 0.5));
    std::vector<Vec2> stars;
    for (const Play::Seen& seen : play.all("comp_star.plist")) stars.push_back(seen.box.centre());
    // Each star stands 100 units from the card's centre on both axes, at opposite corners: 568 -
    // 100 = 468 and 320 + 100 = 420 for one, 668 and 220 for the other. They may be listed in
    // either order.
    EXPECT_THAT(stars, testing::UnorderedElementsAre(IsNear(place({468, 420}), 0.5), IsNear(place({668, 220}), 0.5)));
}

INSTANTIATE_TEST_SUITE_P(, EachLesson, testing::Values(&capitalLesson, &smallLetterLesson, &numberLesson),
                         [](const auto& info) { return std::string(info.param->sceneClass); });

class HandInWindow : public LessonInWindow {};

// Where the hand's finger reaches the start of the glyph, a touch starts the trace: the line followed from there is
// painted.
TEST_P(HandInWindow, ShowsWhereATouchStartsTheTrace) {
    const auto& [lesson, window] = GetParam();
    Play play(lesson->sceneClass, {.size = window});
    play.waitToSee(lesson->hand, 2);
    // The hand is seen before its finger is at the start, so the fingertip is read only after this
    // further wait.
    play.wait(lesson->handToStart);
    const Vec2 fingertip = hintTipOf(play, lesson->hand);
    EXPECT_TRUE(Rect::of(play.window).contains(fingertip)) << "the finger points out of the window";
    const Strokes line = glyphLine(lesson->sheet, lesson->name(1));
    const DesignSpace space = play.space();
    play.down(fingertip);
    play.frame();
    // The fingertip stands in for point 0, so the moves begin at point 1. Of 40 points they pass 1
    // to 19, and the finger lifts at 20.
    for (size_t k = 1; k < line[0].size() / 2; ++k) {
        play.move(lesson->onGlyph(space, line[0][k]));
        play.frame();
    }
    play.up(lesson->onGlyph(space, line[0][line[0].size() / 2]));
    play.frame();
    EXPECT_GT(dabCorners().size(), 5U) << "a trace begun under the finger paints nothing";
}

INSTANTIATE_FOR_EVERY_LESSON_IN_EVERY_WINDOW(HandInWindow);

// One tap on an arrow: the glyph before it, the direction, and the glyph expected after it. At the
// ends of the alphabet both glyphs are the same.
struct ArrowCase {
    const Lesson* lesson;
    int from;
    bool next;
    int to;
    // GoogleTest finds this by argument-dependent lookup and names a failing case with it instead
    // of dumping its bytes.
    friend void PrintTo(const ArrowCase& arrow, std::ostream* out) {
        *out << arrow.lesson->sceneClass << (arrow.next ? ", next from " : ", previous from ") << arrow.from;
    }
};

class Arrows : public testing::TestWithParam<ArrowCase> {};

TEST_P(Arrows, StepThroughTheAlphabetAndStopAtItsEnds) {
    const auto& [lesson, from, next, to] = GetParam();
    Play play;
    *lesson->index = from;
    play.open(lesson->sceneClass);
    play.frame();
    const std::vector<Play::Seen> arrows = play.all("next_icon.png");
    // Both arrows draw the same picture, so only their order tells them apart: previous comes
    // first, next last.
    const Play::Seen& arrow = next ? arrows.back() : arrows.front();
    const bool dimmed = (next && from == lesson->glyphs) || (!next && from == 1);
    EXPECT_EQ(arrow.opacity, dimmed ? 170 : 255);
    // The result is dropped, so that news from opening the scene is not taken for the tap's.
    play.news();
    play.tapAt(arrow.box.centre());
    // This holds for a dimmed arrow too: it still sounds, though the index stays where it is.
    EXPECT_THAT(play.news(), testing::Contains("sound MenuOpen.mp3"));
    play.frame();
    EXPECT_EQ(*lesson->index, to);
    EXPECT_TRUE(play.sees(lesson->guide(to)));
}

INSTANTIATE_TEST_SUITE_P(, Arrows,
                         testing::Values(ArrowCase{&capitalLesson, 1, false, 1}, ArrowCase{&capitalLesson, 2, false, 1},
                                         ArrowCase{&capitalLesson, 25, true, 26},
                                         ArrowCase{&capitalLesson, 26, true, 26},
                                         ArrowCase{&smallLetterLesson, 1, false, 1},
                                         ArrowCase{&smallLetterLesson, 24, true, 25},
                                         ArrowCase{&smallLetterLesson, 26, true, 26}),
                         [](const testing::TestParamInfo<ArrowCase>& info) {
                             const ArrowCase& arrow = info.param;
                             // Scene, direction and starting glyph together differ for each case,
                             // as GoogleTest needs unique names.
                             return std::string(arrow.lesson->sceneClass) +
                                    (arrow.next ? "_NextFrom" : "_PreviousFrom") + std::to_string(arrow.from);
                         });

// The hand shows on the top of "7" and runs down it in twelve moves of 0.255 s each.
TEST(NumberLesson, DemonstratesSevenAtItsOwnPace) {
    Play play;
    Tool_Index_number = 7;
    play.open("Learn_Part2_Trace");
    play.waitToSee("TraceHand.png", 2);
    const Seconds shown = play.now();
    const Vec2 lastCheckpoint{518.06F, 158.27F};
    while (play.now() - shown < 4 && (play.centreOf("TraceHand.png") - lastCheckpoint).length() > 3.5F) play.frame();
    // Twelve moves come to 3.06 s, and the tolerance is two and a half frames at 60 a second,
    // about 0.04 s. A hand that never arrives ends the loop at 4 s and fails here instead of
    // hanging the test.
    EXPECT_NEAR(play.now() - shown, 12 * 0.255, 2.5 / 60);
}

class LastGlyph : public testing::TestWithParam<const Lesson*> {};

TEST_P(LastGlyph, OffersNoNextOnItsCard) {
    const Lesson& lesson = *GetParam();
    Play play;
    *lesson.index = lesson.glyphs;
    play.open(lesson.sceneClass);
    play.frame();
    traceGlyph(play, lesson, lesson.glyphs);
    play.waitToSee(WordCard::panelPicture, 3);
    // Waits on after the card shows, so that a Next button coming in late would still be found.
    play.wait(3);
    EXPECT_FALSE(play.sees("BT_Next.png"));
    const Rect card = play.find(WordCard::panelPicture).box;
    // Offsets below are in units of a card 460 wide: on a card that measures 230, the unit is 0.5
    // and an offset of 150, 80 becomes 75, 40 from the bottom left corner.
    const float unit = card.width() / 460;
    // The two letter lessons set their buttons 160 units apart, the number lesson 120 and a little
    // lower.
    const bool spread = &lesson != &numberLesson;
    EXPECT_THAT(play.centreOf("BT_Home.png"),
                IsNear(Vec2{card.left, card.bottom} + Vec2{spread ? 150 : 110, spread ? 80 : 70} * unit, 1));
    EXPECT_THAT(play.centreOf("BT_Refresh.png"),
                IsNear(Vec2{card.left, card.bottom} + Vec2{spread ? 310 : 230, spread ? 80 : 70} * unit, 1));
}

INSTANTIATE_TEST_SUITE_P(, LastGlyph, testing::Values(&capitalLesson, &smallLetterLesson, &numberLesson),
                         [](const auto& info) { return std::string(info.param->sceneClass); });

}  // namespace
}  // namespace kiboo
