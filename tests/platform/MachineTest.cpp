/*
 * Checks that a paused machine lets 60 frames pass without the stage hearing anything, and that
 * after resuming a tick comes again but the touch held before the pause does not.
 */
#include "platform/Machine.h"
#include "support/Counter.h"
#include "support/Play.h"

namespace kiboo {
namespace {

struct DirectedOnTheMachine : Counted {
    TemporaryFolder data;
    Machine machine{
        stage, {.screen = Machine::Screen::None, .assetFolder = data.path, .dataFolder = data.path, .journal = {}}};
};

TEST_F(DirectedOnTheMachine, APausedGameStandsStillAndCancelsItsTouches) {
    director().input.down(0, {1, 1});
    frames(1);
    // Forgets what the touch and its frame logged, so the empty check covers the pause alone.
    heard.clear();
    machine.pause();
    frames(60);
    EXPECT_THAT(heard, testing::IsEmpty());
    machine.resume();
    frames(15);
    EXPECT_THAT(heard, testing::ElementsAre("first+ tick"));
}

}  // namespace
}  // namespace kiboo
