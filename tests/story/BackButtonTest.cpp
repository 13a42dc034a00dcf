/*
 * Brings a story scene to a given point, taps its back button and expects the chapter menu. One
 * test goes through the tasks of three scenes in the default window, the other through eight
 * scenes in every window size. Both rely on the same spot for the button, raw(45, 595).
 */
#include "story/ChapterOne.h"

namespace kiboo::chapterone {
namespace {

using testing::IsEmpty;

struct Stop {
    std::string scene;
    int step;
};

// GoogleTest prints the parameter with this to name each test, such as "ToiletScene3". Names may
// hold only letters, digits and underscores and must differ, so nothing is put between scene and
// step.
std::ostream& operator<<(std::ostream& out, const Stop& stop) {
    return out << stop.scene << stop.step;
}

class BackButton : public testing::TestWithParam<Stop> {};

// From any task of chapter one the back button leads to the chapter menu, and nothing of the scene sounds on.
TEST_P(BackButton, LeavesForTheChapterMenuFromEveryTask) {
    const Stop stop = GetParam();
    Play play(stop.scene);
    // Each scene has its own way to its task: in Baby_Bed the clock is tapped first only for the
    // Blanket step, and the hand's appearance shows that the task has begun.
    if (stop.scene == "Baby_Bed") {
        if (stop.step == Baby_Bed::Blanket) tapTheClock(play);
        play.waitToSee("Indication_Hand.png", 10);
    } else if (stop.scene == "ToiletScene") {
        washUntil(play, stop.step);
    } else {
        brushUntil(play, stop.step);
    }
    play.wait(1.1);  // until the task takes taps
    play.tapAt(play.space().raw(45, 595));
    play.waitForScene("LevelScreen", 1);
    EXPECT_THAT(play.loops(), IsEmpty());
    // The scene that was left may still have something waiting to run; staying on the menu for a
    // while shows that nothing pulls the game back.
    play.wait(5);
    EXPECT_EQ(play.scene(), "LevelScreen") << "nothing of the story scene goes on";
}

// A new task is covered only once its scene and step are added here.
INSTANTIATE_TEST_SUITE_P(, BackButton,
                         testing::Values(Stop{"Baby_Bed", 1}, Stop{"Baby_Bed", 2}, Stop{"ToiletScene", 1},
                                         Stop{"ToiletScene", 2}, Stop{"ToiletScene", 3}, Stop{"ToiletScene", 4},
                                         Stop{"ToiletScene", 5}, Stop{"ToiletScene", 6}, Stop{"ToiletScene", 7},
                                         Stop{"PlayArea", 1}, Stop{"PlayArea", 2}, Stop{"PlayArea", 3},
                                         Stop{"PlayArea", 4}, Stop{"PlayArea", 5}, Stop{"PlayArea", 6},
                                         Stop{"PlayArea", 7}, Stop{"PlayArea", 8}, Stop{"PlayArea", 9},
                                         Stop{"PlayArea", 45}, Stop{"PlayArea", 11}, Stop{"PlayArea", 12}),
                         testing::PrintToStringParamName());

class BackButtonInEveryWindow : public testing::TestWithParam<std::tuple<std::string, Size>> {};

// Once a story scene takes taps, its back button lies whole inside the window and leads to the chapter menu.
TEST_P(BackButtonInEveryWindow, LiesInsideTheWindowAndLeavesForTheChapterMenu) {
    const auto& [scene, window] = GetParam();
    Play play(scene, {.size = window});
    play.wait(4.0);  // past every start banner's lock
    const Rect button = play.find("BT_Back.png").box;
    // Ties the fixed spot that the test above taps to the button's real box, in each window size.
    EXPECT_TRUE(button.contains(play.space().raw(45, 595)));
    EXPECT_TRUE(Rect::of(play.window).contains(button));
    play.tapAt(button.centre());
    play.waitForScene("LevelScreen", 1);
}

INSTANTIATE_TEST_SUITE_P(, BackButtonInEveryWindow,
                         testing::Combine(testing::Values("Baby_Bed", "ToiletScene", "PlayArea", "Bathroom", "DressUp",
                                                          "Breakfast", "BagScene", "SchoolVan"),
                                          testing::ValuesIn(everyWindow)),
                         [](const auto& info) {
                             // The size's printed form becomes part of the test's name, so it too
                             // must keep to letters, digits and underscores.
                             return std::get<0>(info.param) + "_" + testing::PrintToString(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace kiboo::chapterone
