#include "engine/Services.h"
#include "support/Counter.h"

namespace kiboo {
namespace {

// The engine alone, on the devices of a machine that has none.
struct Directed : Counted {
    Directed() { stage.launch(); }

    std::vector<std::pair<std::string, std::string>> journal;
    NullGraphics graphics{{1136, 640}};
    NullSpeaker speaker;
    NullStorage storage;
    NullBackground background;
    // What `services()` and `director()` find.
    Services found{
        graphics, speaker,
        storage,  background,
        0,        [this](const std::string& kind, const std::string& what) { journal.emplace_back(kind, what); }};
    Director directing;
};

// Else a double tap on a chapter card opens it twice.
TEST_F(Directed, AScreenThatAskedToLeaveHearsNoMoreAndItsTimersStopAtTheSwap) {
    frames(10);
    director().input.down(0, {1, 1});
    director().input.up(0, {1, 1});
    director().input.down(0, {1, 1});
    frames(1);
    EXPECT_EQ(running().name, "first");  // the swap comes with the next frame
    frames(1);
    EXPECT_EQ(running().name, "first+");
    frames(15);
    EXPECT_THAT(heard, testing::ElementsAre("first tap", "first+ tick"));
}

TEST_F(Directed, TakesNoInputDuringAFadeAndStartsTheNewClockWhenItEnds) {
    running().fade = 1.0;
    director().input.down(0, {1, 1});
    frames(1);
    for (int frame = 0; frame < 50; ++frame) {
        director().input.down(0, {1, 1});
        director().input.up(0, {1, 1});
        frames(1);
    }
    EXPECT_THAT(heard, testing::ElementsAre("first tap"));
    EXPECT_TRUE(director().isChangingScene());
    frames(10);
    EXPECT_FALSE(director().isChangingScene());
    EXPECT_EQ(running().name, "first+");
    frames(15);
    EXPECT_THAT(heard, testing::ElementsAre("first tap", "first+ tick"));
}

// Else water runs on in the menu.
TEST_F(Directed, EndsTheLoopsOfAScreenThatIsReplaced) {
    services().audio.playLoop("Shower.mp3");
    services().audio.playEffect("next.mp3");
    director().input.down(0, {1, 1});
    frames(2);
    EXPECT_THAT(journal, testing::Contains(std::pair<std::string, std::string>("stop", "Shower.mp3")));
    EXPECT_FALSE(services().audio.isLooping(1));
}

TEST_F(Directed, OfTwoRequestsInOneFrameShowsTheLater) {
    director().replaceScene(std::make_unique<Scene>(std::make_unique<Counter>("early")));
    director().replaceScene(std::make_unique<Scene>(std::make_unique<Counter>("late")));
    frames(1);
    EXPECT_EQ(running().name, "late");
}

}  // namespace
}  // namespace kiboo
