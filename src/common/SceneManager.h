#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/Arrival.h"
#include "engine/Scene.h"

namespace kiboo {

/// The only way from one scene to another. Each operation builds its scene at once; the caller's code runs on, and the
/// scenes are swapped at the start of the next frame.
struct SceneManager {
    /// A scene by its class's name, with the operation that opens it.
    struct Route {
        std::string_view sceneClass;
        void (*open)();
    };
    /// Every scene, in the order of the menus and the day, each opened as its operation below opens it.
    static std::span<const Route> routes();

    static void OnMainMenu() { open("MainMenu"); }
    static void OnLevelScreen() { open("LevelScreen"); }
    static void OnStudyLevelScreen() { open("StudyLevelScreen"); }

    static void OnBaby_Bed() { open("Baby_Bed"); }
    static void OnToiletScene() { open("ToiletScene"); }
    static void OnPlayArea() { open("PlayArea"); }
    static void OnBathroom() { open("Bathroom"); }
    static void OnDressUp() { open("DressUp"); }
    static void OnBreakfast() { open("Breakfast"); }
    static void OnBagScene() { open("BagScene"); }
    static void OnSchoolVan() { open("SchoolVan"); }

    static void OnSecLevelScreen() { open("SecLevelScreen"); }
    static void OnLevel_1() { open("Level_1"); }
    static void OnLevel_2() { open("Level_2"); }
    static void OnLevel_3() { open("Level_3"); }

    static void OnLearn_Alphabet_Trace() { open("Learn_Alphabet_Trace"); }
    static void OnLearn_Part2_Trace() { open("Learn_Part2_Trace"); }
    static void OnSmall_Alphabet_Tracing() { open("Small_Alphabet_Tracing"); }

    static void OnLearn_Part1() { open("Learn_Part1"); }
    static void OnAnimalSound() { open("AnimalSound"); }
    static void OnFruiteSound() { open("FruiteSound"); }
    static void OnPlayArea_Vehicle() { open("PlayArea_Vehicle"); }
    static void OnPlayArea_Fruit() { open("PlayArea_Fruit"); }

    /// Cuts to a layer that is already built; what its set-up did outside waits in `arrival` for it to be shown.
    static void go(std::unique_ptr<Layer> layer, Arrival arrival = {});

private:
    /// What each operation does: brings in the scene of that class as its route does. It has to be one of `routes`.
    static void open(std::string_view sceneClass);
};

}  // namespace kiboo
