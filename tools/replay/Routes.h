/*
 * Ties the class name of a scene to the function that opens it, in one table that is built at
 * compile time. A scene is opened by finding the row whose `sceneClass` equals the name and
 * calling its `open`.
 */
#pragma once

#include <array>
#include <string_view>

#include "common/SceneManager.h"

namespace kiboo {

struct Route {
    // A view of a string literal, which lives as long as the program.
    std::string_view sceneClass;
    // A plain pointer without an object, so only a static or free function fits here.
    void (*open)();
};

/// Every scene that has a navigation operation.
inline constexpr auto routes = std::to_array<Route>({
    {"MainMenu", SceneManager::OnMainMenu},
    {"LevelScreen", SceneManager::OnLevelScreen},
    {"StudyLevelScreen", SceneManager::OnStudyLevelScreen},
    {"Baby_Bed", SceneManager::OnBaby_Bed},
    {"ToiletScene", SceneManager::OnToiletScene},
    {"PlayArea", SceneManager::OnPlayArea},
    {"Bathroom", SceneManager::OnBathroom},
    {"DressUp", SceneManager::OnDressUp},
    {"Breakfast", SceneManager::OnBreakfast},
    {"BagScene", SceneManager::OnBagScene},
    {"SchoolVan", SceneManager::OnSchoolVan},
    {"SecLevelScreen", SceneManager::OnSecLevelScreen},
    {"Level_1", SceneManager::OnLevel_1},
    {"Level_2", SceneManager::OnLevel_2},
    {"Level_3", SceneManager::OnLevel_3},
    {"Learn_Alphabet_Trace", SceneManager::OnLearn_Alphabet_Trace},
    {"Learn_Part2_Trace", SceneManager::OnLearn_Part2_Trace},
    {"Small_Alphabet_Tracing", SceneManager::OnSmall_Alphabet_Tracing},
    {"Learn_Part1", SceneManager::OnLearn_Part1},
    {"AnimalSound", SceneManager::OnAnimalSound},
    {"FruiteSound", SceneManager::OnFruiteSound},
    {"PlayArea_Vehicle", SceneManager::OnPlayArea_Vehicle},
    {"PlayArea_Fruit", SceneManager::OnPlayArea_Fruit},
});

}  // namespace kiboo
