#pragma once

#include <array>

#include "common/SceneTemplate.h"

namespace kiboo {

/// The study menu: eight activities on two pages. The music rests from here on, so that the voices are clear.
class StudyLevelScreen final : public SceneTemplate {
public:
    StudyLevelScreen() : SceneTemplate(70) {}

private:
    struct Activity {
        const char* picture;
        int page;
        int x;
        void (*open)();
    };
    static const std::array<Activity, 8> activities;

    static void GoLevel_1() { SceneManager::OnLearn_Alphabet_Trace(); }
    static void GoLevel_2() { SceneManager::OnLearn_Part2_Trace(); }
    static void GoLevel_3() { SceneManager::OnAnimalSound(); }
    static void GoLevel_4() { SceneManager::OnFruiteSound(); }
    static void GoLevel_5() { SceneManager::OnLearn_Part1(); }
    static void GoLevel_6() { SceneManager::OnSmall_Alphabet_Tracing(); }
    static void GoLevel_7() { SceneManager::OnPlayArea_Vehicle(); }
    static void GoLevel_8() { SceneManager::OnPlayArea_Fruit(); }

    void setUp() override;
    void showPage(int idleArrowOpacity);
    /// The arrow that leads to the other page.
    Sprite* liveArrow() const;
    Action arrowPulse() const;
    void TouchOnSprite() override;

    std::array<Sprite*, 8> buttons{};
    Sprite* leftArrow = nullptr;
    Sprite* rightArrow = nullptr;
    Sprite* backBtn = nullptr;
};

}  // namespace kiboo
