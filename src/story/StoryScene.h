#pragma once

#include "common/Carry.h"
#include "common/HintHand.h"
#include "common/Motions.h"
#include "common/SceneTemplate.h"

namespace kiboo {

/// In what the eight scenes of the story differ: one row of the table below. What a row leaves out is as most scenes
/// have it.
struct StoryFrame {
    int tabletOffsetY;
    Seconds burstLifetime = 1.0;   ///< how long a `CallPartical` burst stays
    int menuY = 59000;             ///< the folded settings fan lies this far up, out of reach
    int menuZ = 1000;              ///< of the fan and the back button
    const char* banner = nullptr;  ///< the start banner's words; without them the first task begins at once
    bool interstitialAtStart = false;
    bool bannerHideAtStart = false;
    bool interstitialOnBack = false;
    /// The end chain's wait before the confetti; in the scenes that end otherwise, the wait before they leave.
    Seconds endDelay;
    void (*exit)();  ///< opens the next scene
    bool footerOnExit = false;
    bool celebratesInDesignCentre = false;  ///< the bag scene's confetti is centred on the frame, not on the window
    bool unlocksBeforeExit = true;          ///< whether the back button answers in the end chain's last second
};

class Baby_Bed;
class ToiletScene;
class PlayArea;
class Bathroom;
class DressUp;
class Breakfast;
class BagScene;
class SchoolVan;

/// The row of a scene of the story, by its class: `Baby_Bed() : StoryScene(storyFrame<Baby_Bed>) {}`. Only the eight
/// below have one.
template <class Scene>
extern const StoryFrame storyFrame;

// The eight scenes, in the order the story plays them.
template <>
inline constexpr StoryFrame storyFrame<Baby_Bed>{.tabletOffsetY = 150,
                                                 .menuY = 590000,
                                                 .banner = "It's a time to Wake up my \ncute Baby...",
                                                 .interstitialAtStart = true,
                                                 .endDelay = 2.0,
                                                 .exit = &SceneManager::OnToiletScene};
template <>
inline constexpr StoryFrame storyFrame<ToiletScene>{.tabletOffsetY = 50,
                                                    .menuY = 5900,
                                                    .menuZ = 100,
                                                    .interstitialOnBack = true,
                                                    .endDelay = 4.0,
                                                    .exit = &SceneManager::OnPlayArea};
template <>
inline constexpr StoryFrame storyFrame<PlayArea>{.tabletOffsetY = 18,
                                                 .burstLifetime = 0.5,
                                                 .interstitialOnBack = true,
                                                 .endDelay = 2.0,
                                                 .exit = &SceneManager::OnBathroom};
template <>
inline constexpr StoryFrame storyFrame<Bathroom>{.tabletOffsetY = 0,
                                                 .banner = "Baby Bathing Time...",
                                                 .interstitialAtStart = true,
                                                 .endDelay = 2.0,
                                                 .exit = &SceneManager::OnDressUp};
template <>
inline constexpr StoryFrame storyFrame<DressUp>{.tabletOffsetY = 80,
                                                .banner = "Baby is Waiting For Ready...",
                                                .bannerHideAtStart = true,
                                                .interstitialOnBack = true,
                                                .endDelay = 0.0,
                                                .exit = &SceneManager::OnBreakfast,
                                                .footerOnExit = true};
template <>
inline constexpr StoryFrame storyFrame<Breakfast>{.tabletOffsetY = 71,
                                                  .banner = "Baby Breakfast Time...",
                                                  .interstitialAtStart = true,
                                                  .interstitialOnBack = true,
                                                  .endDelay = 0.0,
                                                  .exit = &SceneManager::OnBagScene};
template <>
inline constexpr StoryFrame storyFrame<BagScene>{.tabletOffsetY = 0,
                                                 .bannerHideAtStart = true,
                                                 .interstitialOnBack = true,
                                                 .endDelay = 2.5,
                                                 .exit = &SceneManager::OnSchoolVan,
                                                 .footerOnExit = true,
                                                 .celebratesInDesignCentre = true,
                                                 .unlocksBeforeExit = false};
template <>
inline constexpr StoryFrame storyFrame<SchoolVan>{.tabletOffsetY = 71,
                                                  .banner = "School van is ready to pick \n up my baby...",
                                                  .interstitialOnBack = true,
                                                  .endDelay = 2.0,
                                                  .exit = &SceneManager::OnSecLevelScreen};

/// What the eight scenes of the story share: one awaited task at a time, the back button, the banner, the rewards and
/// the way out. A scene says `Baby_Bed() : StoryScene(storyFrame<Baby_Bed>) {}`.
class StoryScene : public SceneTemplate {
public:
    /// A burst of particles with its sound, as a step of a sequence.
    Action sparkle(Vec2 point, const std::string& file = "star2.plist");
    /// A burst, its sound and a spoken praise.
    Action reward(Vec2 point, const std::string& file = "star2.plist");
    /// Confetti over the whole window and its sound, as a step of a sequence.
    Action Celebration(Vec2 point);

    int step = Locked;
    /// The code of what the finger carries, 0 for nothing. Set with `lift` and `letGo`.
    int dragItem = 0;

    /// `step` is one of these two, or the number of the task that the scene awaits.
    static constexpr int Locked = 0;
    static constexpr int Finished = 100;

protected:
    explicit StoryScene(const StoryFrame& frame);

    /// Builds the scene's own sprites. The buttons follow, and then `start`.
    virtual void build() = 0;
    /// Begins the scene, with input locked (except where the scene's `start` unlocks it).
    virtual void start() { InstructionCall(); }
    /// Opens the first task: when the banner unlocks input, or at once.
    virtual void InstructionCallAfter() {}
    /// Tests `touchPoint` against what `step` awaits. It also runs after a tap on the back button.
    virtual void touchOnTask() = 0;
    /// The finger that picked `dragItem` moved or lifted, at a point of the layer. Only while `dragItem` is not 0.
    virtual void dragMoved(Vec2 /*point*/) {}
    virtual void dragEnded(Vec2 /*point*/) {}

    /// Starts the scene while it is `Locked`, and leaves it once it is `Finished`.
    void InstructionCall();
    /// Opens the next scene, with the host calls that go with it.
    void GoNextScreen();

    /// A right tap: its sounds, no more input until the next task opens, and the hint goes.
    void acceptTap(HintHand& hintHand);
    /// Whether the touch is on the Next button that the scene awaits; if it is, its sound, and the button goes.
    bool tappedNext(Node* nextButton);

    /// The select sound, and the finger of the touch that is being answered now carries `sprite` under the code
    /// `item`: its moves and its lift come to `dragMoved` and `dragEnded`, and those of other fingers do not.
    void lift(int item, Sprite* sprite) {
        dragItem = item;
        carry.lift(sprite);
    }
    /// Nothing is carried any more.
    void letGo();

    /// The last task is done: `step` is `Finished`, confetti after the scene's delay, and 1.5 s later the next scene.
    void runEndChain();
    /// Leaves after the scene's delay, for the scenes that have no end chain.
    void leaveSoon();

    const StoryFrame& frame;
    Sprite* backBtn = nullptr;
    /// What the finger carries, lifted with `lift`.
    Carry carry{*this};

private:
    friend class Drag;

    void setUp() final;
    void TouchOnSprite() final;
    void onGestureMoved(const Touch& touch) final;
    void onGestureEnded(const Touch& touch) final;
};

}  // namespace kiboo
