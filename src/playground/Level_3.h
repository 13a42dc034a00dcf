#pragma once

#include "playground/Playground.h"

namespace kiboo {

/// The skipping rope: the first tap gives the girl her rope, and each tap after it makes her skip to a cheer. After
/// three skips Next leads to the study menu.
class Level_3 final : public PlaygroundGame {
public:
    Level_3() : PlaygroundGame({.playsForNext = 3, .next = SceneManager::OnStudyLevelScreen}) {}

private:
    /// What the scene awaits.
    enum Step { Skipping = 0, TakeRope = 1, Skip = 2 };

    void build() override;
    void start() override;
    void touchOnGame() override;
    /// Points at her, and opens input.
    void HandMoveCall();
    /// A skip has ended.
    void RopeStop();

    std::optional<PlaygroundBaby> baby;
    Sprite* ropeFigure = nullptr;
    Sprite* ropeEyes = nullptr;
    Sprite* ropeHitBox = nullptr;
    HintHand hintHand;
    int step = Skipping;
};

}  // namespace kiboo
