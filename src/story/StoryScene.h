#pragma once

#include "common/Motions.h"
#include "common/SceneTemplate.h"

namespace kiboo {

/// What the eight scenes of the story share: one awaited task at a time, the back button, the banner, the rewards and
/// the way out.
class StoryScene : public SceneTemplate {
public:
    /// A burst of particles with its sound, as a step of a sequence.
    Action sparkle(Vec2 point, const std::string& file = "star2.plist");

protected:
    /// `step` is one of these two, or the number of the task that the scene awaits.
    static constexpr int Locked = 0;
    static constexpr int Finished = 100;

    /// In what the scenes differ.
    struct Frame {
        int tabletOffsetY = 0;
        Seconds burstLifetime = 1.0;
        int menuY = 59000;
        int menuZ = 1000;
        const char* banner = nullptr;  ///< without one the first task begins at once
        bool interstitialAtStart = false;
        bool interstitialOnBack = true;
    };

    explicit StoryScene(const Frame& frame);

    /// Builds the scene's own sprites. The buttons follow, and then `start`.
    virtual void build() = 0;
    /// Begins the scene, with input locked.
    virtual void start() { InstructionCall(); }
    /// Opens the first task: when the banner unlocks input, or at once.
    virtual void InstructionCallAfter() {}
    /// Tests `touchPoint` against what `step` awaits.
    virtual void touchOnTask() = 0;
    /// Leaves for the next scene.
    virtual void GoNextScreen() = 0;

    /// Starts the scene while it is `Locked`, and leaves it once it is `Finished`.
    void InstructionCall();

    /// The sounds of a right tap or pick.
    static void playSelect();
    /// A right tap: its sounds, no more input until the next task opens, and the hint goes.
    void acceptTap(Node* hintHand);
    static void dismiss(Node* hintHand);

    /// Confetti and its sound, as a step of a sequence.
    Action Celebration(Vec2 point);
    /// The last task is done: after the delay a celebration, and 1.5 s later the next scene.
    void runEndChain(Seconds delay);

    int step = Locked;

private:
    void setUp() final;
    void TouchOnSprite() final;

    Frame frame;
    Sprite* backBtn = nullptr;
};

}  // namespace kiboo
