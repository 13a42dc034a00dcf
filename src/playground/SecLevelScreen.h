#pragma once

#include "playground/Playground.h"

namespace kiboo {

/// The play-time menu: the playground under drifting clouds, with a swing, a slide and a skipping rope to choose
/// from. A hand points at each game in turn, one a visit, also across launches.
class SecLevelScreen final : public SceneTemplate {
public:
    SecLevelScreen() : view(*this, 212) {}

    /// The stored name of the game that the next visit's hint points at: 0 or 1 the swing, 2 the slide, 3 the rope.
    static constexpr const char* hintSetting = "level1";

private:
    void setUp() override;
    /// Points at the game whose turn it is, and stores whose turn is next.
    void InstructionCallAfter();
    void TouchOnSprite() override;
    static void choose(void (*open)());

    PlaygroundView view;
    Sprite* swingBtn = nullptr;
    Sprite* slideBtn = nullptr;
    Sprite* slideHitBox = nullptr;
    Sprite* ropeBtn = nullptr;
    HintHand hintHand;
    Sprite* backBtn = nullptr;
};

}  // namespace kiboo
