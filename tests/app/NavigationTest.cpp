#include <set>

#include "common/SceneManager.h"
#include "support/Play.h"

namespace kiboo {
namespace {

// Each scene is opened under its class's name: the story's scenes after the first fade in over a second, and every
// other scene cuts in at the next frame.
TEST(Navigation, OpensEachSceneByItsNameFadingInOnlyTheStoryAfterItsFirstScene) {
    const std::set<std::string_view> fading{"ToiletScene", "PlayArea", "Bathroom", "DressUp",
                                            "Breakfast",   "BagScene", "SchoolVan"};
    Play play("MainMenu");
    for (const SceneManager::Route& route : SceneManager::routes()) {
        play.open(std::string(route.sceneClass));
        const Seconds took = play.waitForScene(std::string(route.sceneClass), 2);
        EXPECT_NEAR(took, fading.contains(route.sceneClass) ? 1.0 : 0.0, 1.5 / 60) << route.sceneClass;
    }
}

}  // namespace
}  // namespace kiboo
