#include "common/SceneManager.h"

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
    services().textures.empty();
    Arrival arrival;
    std::unique_ptr<Layer> layer = arrival.gather([] { return SceneTemplate::create<Target>(); });
    SceneManager::go(std::move(layer), std::move(arrival));
}

template <class Target>
void fadeOverTo() {
    Arrival arrival;
    std::unique_ptr<Scene> scene = arrival.gather([] { return SceneTemplate::createScene<Target>(); });
    director().replaceScene(std::move(scene), 1.0, std::move(arrival));
}

}  // namespace

void SceneManager::go(std::unique_ptr<Layer> layer, Arrival arrival) {
    director().replaceScene(std::make_unique<Scene>(std::move(layer)), 0, std::move(arrival));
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

void SceneManager::OnBaby_Bed() {
    cutTo<Baby_Bed>();
}

void SceneManager::OnToiletScene() {
    fadeOverTo<ToiletScene>();
}

void SceneManager::OnPlayArea() {
    services().textures.empty();
    fadeOverTo<PlayArea>();
}

void SceneManager::OnBathroom() {
    fadeOverTo<Bathroom>();
}

void SceneManager::OnDressUp() {
    fadeOverTo<DressUp>();
}

void SceneManager::OnBreakfast() {
    fadeOverTo<Breakfast>();
}

void SceneManager::OnBagScene() {
    fadeOverTo<BagScene>();
}

void SceneManager::OnSchoolVan() {
    fadeOverTo<SchoolVan>();
}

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

void SceneManager::OnLearn_Alphabet_Trace() {
    cutTo<Learn_Alphabet_Trace>();
}

void SceneManager::OnLearn_Part2_Trace() {
    cutTo<Learn_Part2_Trace>();
}

void SceneManager::OnSmall_Alphabet_Tracing() {
    cutTo<Small_Alphabet_Tracing>();
}

void SceneManager::OnLearn_Part1() {
    cutTo<Learn_Part1>();
}

void SceneManager::OnAnimalSound() {
    cutTo<AnimalSound>();
}

void SceneManager::OnFruiteSound() {
    cutTo<FruiteSound>();
}

void SceneManager::OnPlayArea_Vehicle() {
    cutTo<PlayArea_Vehicle>();
}

void SceneManager::OnPlayArea_Fruit() {
    cutTo<PlayArea_Fruit>();
}

}  // namespace kiboo
