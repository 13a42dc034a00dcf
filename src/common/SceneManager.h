#pragma once

#include <memory>

#include "engine/Arrival.h"
#include "engine/Scene.h"

namespace kiboo {

/// The only way from one scene to another. Each operation builds its scene at once; the caller's code runs on, and the
/// scenes are swapped at the start of the next frame.
struct SceneManager {
    static void OnMainMenu();
    static void OnLevelScreen();
    static void OnStudyLevelScreen();

    static void OnBaby_Bed();
    static void OnToiletScene();
    static void OnPlayArea();
    static void OnBathroom();
    static void OnDressUp();
    static void OnBreakfast();
    static void OnBagScene();
    static void OnSchoolVan();

    static void OnSecLevelScreen();
    static void OnLevel_1();
    static void OnLevel_2();
    static void OnLevel_3();

    static void OnLearn_Alphabet_Trace();
    static void OnLearn_Part2_Trace();
    static void OnSmall_Alphabet_Tracing();

    static void OnLearn_Part1();
    static void OnAnimalSound();
    static void OnFruiteSound();
    static void OnPlayArea_Vehicle();
    static void OnPlayArea_Fruit();

    /// Cuts to a layer that is already built; what its set-up did outside waits in `arrival` for it to be shown.
    static void go(std::unique_ptr<Layer> layer, Arrival arrival = {});
};

}  // namespace kiboo
