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
