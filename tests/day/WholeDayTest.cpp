#include "day/Day.h"

namespace kiboo::day {
namespace {

using testing::ElementsAreArray;

/// The scenes whose clocks started, in their order.
std::vector<std::string> scenesOf(const Play::Lines& news) {
    std::vector<std::string> scenes;
    for (const std::string& line : news) {
        if (line.starts_with("scene ")) scenes.push_back(line.substr(6));
    }
    return scenes;
}

class WholeDay : public InEveryWindow {};
INSTANTIATE_IN_EVERY_WINDOW(WholeDay);

// From launch, by touches alone: the title, the first chapter card, the eight story scenes, the playground's three
// games and each of the eight study activities, every one left by its own button.
TEST_P(WholeDay, IsPlayedByTouchesFromLaunchToTheLastStudyActivity) {
    Play play({.size = GetParam()});
    play.waitForScene("MainMenu", 3);
    play.tapOn("PLay_BT.png");
    playTheDay(play);

    std::vector<std::string> expected{"LoadingScreen", "MainMenu", "LevelScreen"};
    for (const StoryRoute& route : storyRoutes()) expected.push_back(route.scene);
    expected.insert(expected.end(), {"SecLevelScreen", "Level_2", "Level_1", "Level_3", "StudyLevelScreen"});
    for (const Activity& activity : activities)
        expected.insert(expected.end(), {activity.sceneClass, "StudyLevelScreen"});
    EXPECT_THAT(scenesOf(play.news()), ElementsAreArray(expected));
    EXPECT_THAT(play.loops(), testing::IsEmpty());
}

}  // namespace
}  // namespace kiboo::day
