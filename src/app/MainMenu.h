#pragma once

#include "common/SceneTemplate.h"

namespace kiboo {

/// The title screen: the rippling name, the school bus, the waving girl and the play button.
class MainMenu final : public SceneTemplate {
public:
    MainMenu() : SceneTemplate(71) {}

private:
    void setUp() override;
    void buildBus();
    void buildGirl();
    void buildStars();
    static void SoundCheck();

    void TouchOnSprite() override;
    static void BubbleAdd() { SceneManager::OnLevelScreen(); }

    Sprite* playBtn = nullptr;
    Sprite* rateBtn = nullptr;
};

}  // namespace kiboo
