/*
 * Feeds touches to an `InputQueue` and checks the events that `take` hands out. Each `take` stands
 * for one frame and empties the queue, so where it is called decides which moves are told
 * together. `kindsOf` reduces events to their kinds, to compare their order alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "support/Geometry.h"

namespace kiboo {
namespace {

using Kind = InputQueue::Kind;

std::vector<Kind> kindsOf(const std::vector<InputQueue::Event>& events) {
    std::vector<Kind> kinds;
    for (const auto& event : events) kinds.push_back(event.kind);
    return kinds;
}

TEST(InputQueue, TellsAFingersMovesAtMostOnceAFrameAndOnlyPastAPixel) {
    InputQueue input;
    input.down(0, {100, 100});
    // Half a unit each way is about 0.7 from the landing place, so no Moved follows Began.
    input.move(0, {100.5, 100.5});
    EXPECT_THAT(kindsOf(input.take()), testing::ElementsAre(Kind::Began));

    input.move(0, {110, 100});
    input.move(0, {120, 100});
    const auto events = input.take();
    ASSERT_THAT(kindsOf(events), testing::ElementsAre(Kind::Moved));
    EXPECT_EQ(events[0].touches[0].location, (Vec2{120, 100}));
    // The small move was never told, so `previous` is still the landing place, not 100.5 or 110.
    EXPECT_EQ(events[0].touches[0].previous, (Vec2{100, 100}));
}

// Else a drag, and the loop that it started, would go on after the window lost the focus.
TEST(InputQueue, EndsEveryHeldFingerWhereItIsWhenTouchesAreCancelled) {
    InputQueue input;
    input.down(0, {10, 10});
    input.down(1, {50, 50});
    input.take();
    input.move(1, {80, 50});
    input.cancelTouches();
    const auto events = input.take();
    ASSERT_THAT(kindsOf(events), testing::ElementsAre(Kind::Moved, Kind::Ended, Kind::Ended));
    EXPECT_EQ(events[2].touches[0].location, (Vec2{80, 50}));
    // The cancel has already ended this finger, so its late lift must not bring a second Ended.
    input.up(0, {10, 10});
    EXPECT_THAT(input.take(), testing::IsEmpty());
}

TEST(InputQueue, EndsAFingerWhoseLiftWasLostBeforeItLandsAgain) {
    InputQueue input;
    input.down(3, {10, 10});
    input.down(3, {40, 40});
    EXPECT_THAT(kindsOf(input.take()), testing::ElementsAre(Kind::Began, Kind::Ended, Kind::Began));
}

}  // namespace
}  // namespace kiboo
