#pragma once

#include "engine/Skeleton.h"
#include "playground/Playground.h"

namespace kiboo {

/// The swing: a tap sets the girl swinging for five seconds to a cheer. After two swings Next leads to the rope.
class Level_1 final : public PlaygroundGame {
public:
    Level_1()
        : PlaygroundGame({.tabletOffsetY = 50,
                          .cloudTabletOffset = 162,
                          .nextZ = 110,
                          .playsForNext = 2,
                          .next = SceneManager::OnLevel_3}) {}

private:
    /// What the scene awaits.
    enum Step { Swinging = 0, Waiting = 1 };

    void build() override;
    void start() override;
    void touchOnGame() override;
    /// Points at the swing while a tap is awaited.
    void HandMoveCall();
    /// The swing has ended.
    void HichkoTrue();

    Skeleton* swingBaby = nullptr;
    Sprite* swingHitBox = nullptr;
    HintHand hintHand;
    int step = Swinging;
};

}  // namespace kiboo
