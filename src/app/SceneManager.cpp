#include "common/SceneManager.h"

#include "app/LevelScreen.h"
#include "app/MainMenu.h"
#include "app/StudyLevelScreen.h"
#include "engine/Director.h"
#include "playground/Level_1.h"
#include "playground/Level_2.h"
#include "playground/Level_3.h"
#include "playground/SecLevelScreen.h"

namespace kiboo {
namespace {

template <class Target>
void cutTo() {
    services().textures.empty();
    SceneManager::go(SceneTemplate::create<Target>());
}

template <class Target>
void fadeOverTo() {
    director().replaceScene(SceneTemplate::createScene<Target>(), 1.0);
}

}  // namespace

void SceneManager::go(std::unique_ptr<Layer> layer) {
    director().replaceScene(std::make_unique<Scene>(std::move(layer)));
}

void SceneManager::OnMainMenu() {
    cutTo<MainMenu>();
}

void SceneManager::OnLevelScreen() {
    cutTo<LevelScreen>();
}

void SceneManager::OnStudyLevelScreen() {
    cutTo<StudyLevelScreen>();
}

void SceneManager::OnBaby_Bed() {}

void SceneManager::OnToiletScene() {}

void SceneManager::OnPlayArea() {}

void SceneManager::OnBathroom() {}

void SceneManager::OnDressUp() {}

void SceneManager::OnBreakfast() {}

void SceneManager::OnBagScene() {}

void SceneManager::OnSchoolVan() {}

void SceneManager::OnSecLevelScreen() {
    cutTo<SecLevelScreen>();
}

void SceneManager::OnLevel_1() {
    cutTo<Level_1>();
}

void SceneManager::OnLevel_2() {
    cutTo<Level_2>();
}

void SceneManager::OnLevel_3() {
    cutTo<Level_3>();
}

void SceneManager::OnLearn_Alphabet_Trace() {}

void SceneManager::OnLearn_Part2_Trace() {}

void SceneManager::OnSmall_Alphabet_Tracing() {}

void SceneManager::OnLearn_Part1() {}

void SceneManager::OnAnimalSound() {}

void SceneManager::OnFruiteSound() {}

void SceneManager::OnPlayArea_Vehicle() {}

void SceneManager::OnPlayArea_Fruit() {}

}  // namespace kiboo
