/*
 * Checks where the tracing lessons put their hint hand, number strip and arrows, in each window
 * the suite is instantiated for. Each test opens a scene at the window's size, works out the
 * expected place from the window's DesignSpace, and compares it with the box that Play reports.
 * Which mapping applies depends on whether the window is wider or taller than the design frame.
 */
#include "support/Hints.h"
#include "tracing/Lessons.h"

namespace kiboo {
namespace {

// The centre of a sprite's box in the window, where the lesson's mapping puts a design point.
Vec2 designed(const Play& play, const Lesson& lesson, Vec2 point) {
    return lesson.onGlyph(play.space(), point);
}

class TracingLayout : public InEveryWindow {};

TEST_P(TracingLayout, PutsTheSmallLettersHandsFingertipOnTheCheckpointItShows) {
    Play play("Small_Alphabet_Tracing", {.size = GetParam()});
    // As long as the lesson's handToStart, when the finger reaches the start.
    play.wait(0.8);
    const Vec2 fingertip = hintTipOf(play, "Hand.png");
    EXPECT_THAT(fingertip, IsNear(designed(play, smallLetterLesson, {680, 460}), 2));
}

TEST_P(TracingLayout, KeepsTheNumberStripWithTheNumberOnWideWindowsAndAtTheTopOnTallerOnes) {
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
    // The larger of the gaps along the two axes: boxes 3 apart across and 5 apart up give 5.
    return std::max({a.left - b.right, b.left - a.right, a.bottom - b.top, b.bottom - a.top, 0.0F});
}

// Where an arrow would lie under the card it is moved out, along one axis and just clear of the card.
void expectClearByTheLeast(const Rect& arrow, const Rect& card, Vec2 planned) {
    EXPECT_FALSE(arrow.intersects(card));
    EXPECT_LE(apart(arrow, card), 2) << "further than clears the card";
    const Vec2 shift = arrow.centre() - planned;
    EXPECT_GT(shift.length(), 0);
    // A shift of (0, 24) passes and one of (10, 10) fails.
    EXPECT_LT(std::min(std::abs(shift.x), std::abs(shift.y)), 0.5) << "not along one axis";
}

TEST_P(TracingLayout, MovesACapitalsArrowOnlyWhereItWouldLieUnderTheCard) {
    Play play("Learn_Alphabet_Trace", {.size = GetParam()});
    const DesignSpace space = play.space();
    // The picture is 500 units wide and its card 472, which leaves 14 on each side.
    const Rect outline = play.find("Trace_A.png").box;
    const float margin = 14 * space.m;
    const Rect card{outline.left + margin, outline.bottom + margin, outline.right - margin, outline.top - margin};
    const bool wide = space.designScaleX > space.designScaleY;
    for (const float x : {238, 848}) {
        SCOPED_TRACE(x);
        const Vec2 planned = wide ? capitalLesson.onGlyph(space, {x, 320}) : space.raw(x, 320);
        // Comes to 18 * m, for a box 36 design units wide.
        const float half = 72 * 0.5F * space.m / 2;
        const Rect plannedBox{planned.x - half, planned.y - half, planned.x + half, planned.y + half};
        const auto arrows = play.all("next_icon.png");
        // Several sprites can share this picture, so the one nearest to the planned place is
        // taken.
        const auto arrow = std::ranges::min_element(
            arrows, {}, [&](const Play::Seen& seen) { return (seen.box.centre() - planned).length(); });
        // The window decides which case applies, so the overlap is worked out afresh for each
        // arrow.
        if (plannedBox.intersects(card)) {
            expectClearByTheLeast(arrow->box, card, planned);
        } else {
            EXPECT_THAT(arrow->box.centre(), IsNear(planned, 0.5));
        }
    }
}

INSTANTIATE_IN_EVERY_WINDOW(TracingLayout);

}  // namespace
}  // namespace kiboo
