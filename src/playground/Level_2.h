#pragma once

#include "common/Carry.h"
#include "engine/Skeleton.h"
#include "playground/Playground.h"

namespace kiboo {

/// The slide: the child carries the girl up to the top of the slide, and a tap sends her down it to a cheer. After
/// three slides Next leads to the swing.
class Level_2 final : public PlaygroundGame {
public:
    Level_2() : PlaygroundGame({.nextZ = 1, .playsForNext = 3, .next = SceneManager::OnLevel_1}) {}

private:
    /// What the scene awaits.
    enum Step { Sliding = 0, CarryUp = 1, SlideDown = 2 };

    void build() override;
    void start() override;
    void touchOnGame() override;
    /// The finger that picked her carries her, and lets go of her.
    void onGestureMoved(const Touch& touch) override;
    void onGestureEnded(const Touch& touch) override;

    /// Sets the hint, and the girl's pose, for the step.
    void HandMoveCall();
    /// She has reached the top: the figure on the slide takes her place.
    void seatAtTop();
    /// The carry ends, with the proxy out of reach again.
    void letGo();
    /// She is at the foot of the slide.
    void LasrPatiStop();
    /// She stands beside the slide again.
    void ResetChar();

    std::optional<PlaygroundBaby> baby;
    Skeleton* slideBaby = nullptr;
    Sprite* slideTopHitBox = nullptr;
    Sprite* dragProxy = nullptr;  ///< carried under the finger in her place, and tested against the top
    HintHand hintHand;
    int step = Sliding;
    Carry carry{*this};
};

}  // namespace kiboo
