/*
 * Maps scene class names to functions that build and show them. An opener creates its scene inside
 * an `Arrival`, which gathers what the set-up leaves for the moment the scene is shown, and passes
 * both to the director. Openers differ in whether they empty the texture cache first and whether
 * they fade.
 */
#include "common/SceneManager.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "app/LevelScreen.h"
#include "app/MainMenu.h"
#include "app/StudyLevelScreen.h"
#include "engine/Director.h"
#include "playground/Level_1.h"
#include "playground/Level_2.h"
#include "playground/Level_3.h"
#include "playground/SecLevelScreen.h"
#include "story/Baby_Bed.h"
#include "story/BagScene.h"
#include "story/Bathroom.h"
#include "story/Breakfast.h"
#include "story/DressUp.h"
#include "story/PlayArea.h"
#include "story/SchoolVan.h"
#include "story/ToiletScene.h"
#include "study/ColouringBook.h"
#include "study/Learn_Part1.h"
#include "study/PictureCards.h"
#include "tracing/Learn_Alphabet_Trace.h"
#include "tracing/Learn_Part2_Trace.h"
#include "tracing/Small_Alphabet_Tracing.h"

namespace kiboo {
namespace {

// Of two requests in one frame only the later scene is shown, and the earlier one's set-up leaves nothing behind.
template <class Target>
void cutTo() {
    // Emptied before the new scene is built, so that what its set-up loads is not thrown out
    // again.
    services().textures.empty();
    Arrival arrival;
    std::unique_ptr<Layer> layer = arrival.gather([] { return SceneTemplate::create<Target>(); });
    // Scene and arrival travel together, so requests made in the set-up wait for the scene they
    // belong to.
    SceneManager::go(std::move(layer), std::move(arrival));
}

// Leaves the texture cache as it is, and fades for 1 s.
template <class Target>
void fadeOverTo() {
    Arrival arrival;
    std::unique_ptr<Scene> scene = arrival.gather([] { return SceneTemplate::createScene<Target>(); });
    director().replaceScene(std::move(scene), 1.0, std::move(arrival));
}

// Empties the cache first, as a cut does, and still fades in over the last scene.
template <class Target>
void emptyThenFadeOverTo() {
    services().textures.empty();
    fadeOverTo<Target>();
}

// The story's scenes after the first fade over each other; every other scene cuts in.
constexpr auto scenes = std::to_array<SceneManager::Route>({
    {"MainMenu", cutTo<MainMenu>},
    {"LevelScreen", cutTo<LevelScreen>},
    {"StudyLevelScreen", cutTo<StudyLevelScreen>},
    {"Baby_Bed", cutTo<Baby_Bed>},
    {"ToiletScene", fadeOverTo<ToiletScene>},
    {"PlayArea", emptyThenFadeOverTo<PlayArea>},
    {"Bathroom", fadeOverTo<Bathroom>},
    {"DressUp", fadeOverTo<DressUp>},
    {"Breakfast", fadeOverTo<Breakfast>},
    {"BagScene", fadeOverTo<BagScene>},
    {"SchoolVan", fadeOverTo<SchoolVan>},
    {"SecLevelScreen", cutTo<SecLevelScreen>},
    {"Level_1", cutTo<Level_1>},
    {"Level_2", cutTo<Level_2>},
    {"Level_3", cutTo<Level_3>},
    {"Learn_Alphabet_Trace", cutTo<Learn_Alphabet_Trace>},
    {"Learn_Part2_Trace", cutTo<Learn_Part2_Trace>},
    {"Small_Alphabet_Tracing", cutTo<Small_Alphabet_Tracing>},
    {"Learn_Part1", cutTo<Learn_Part1>},
    {"AnimalSound", cutTo<AnimalSound>},
    {"FruiteSound", cutTo<FruiteSound>},
    {"PlayArea_Vehicle", cutTo<PlayArea_Vehicle>},
    {"PlayArea_Fruit", cutTo<PlayArea_Fruit>},
});

}  // namespace

// The table lives for the whole run, so the span never dangles.
std::span<const SceneManager::Route> SceneManager::routes() {
    return scenes;
}

// The name must match exactly: "Bathroom" runs `fadeOverTo<Bathroom>`, while "bathroom" throws
// before the cache or the current scene is touched.
void SceneManager::open(std::string_view sceneClass) {
    const auto* route = std::ranges::find(scenes, sceneClass, &Route::sceneClass);
    if (route == scenes.end()) throw std::logic_error("no scene of the class \"" + std::string(sceneClass) + "\"");
    route->open();
}

// Takes over the layer and wraps it in a scene of its own. The 0 means no fade; emptying the cache
// is left to the caller, as `cutTo` does.
void SceneManager::go(std::unique_ptr<Layer> layer, Arrival arrival) {
    director().replaceScene(std::make_unique<Scene>(std::move(layer)), 0, std::move(arrival));
}

}  // namespace kiboo
