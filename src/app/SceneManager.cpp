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
