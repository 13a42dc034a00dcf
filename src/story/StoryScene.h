#pragma once

#include <array>
#include <string_view>

#include "common/HintHand.h"
#include "common/Motions.h"
#include "common/SceneTemplate.h"

namespace kiboo {

/// In what the eight scenes of the story differ: one row of `storyFrames`.
struct StoryFrame {
    std::string_view scene;
    int tabletOffsetY;
    Seconds burstLifetime;  ///< how long a `CallPartical` burst stays
    int menuY;              ///< the folded settings fan lies this far up, out of reach
    int menuZ;              ///< of the fan and the back button
    const char* banner;     ///< the start banner's words; without them the first task begins at once
    bool interstitialAtStart;
    bool bannerHideAtStart;
    bool interstitialOnBack;
    /// The end chain's wait before the confetti; in the scenes that end otherwise, the wait before they leave.
    Seconds endDelay;
    void (*exit)();  ///< opens the next scene
    bool footerOnExit;
    bool celebratesInDesignCentre;  ///< the bag scene's confetti is centred on the frame, not on the window
    bool unlocksBeforeExit;         ///< whether the back button answers in the end chain's last second
};

/// The eight scenes, in the order the story plays them.
inline constexpr std::array<StoryFrame, 8> storyFrames{{
    {"Baby_Bed", 150, 1.0, 590000, 1000, "It's a time to Wake up my \ncute Baby...", true, false, false, 2.0,
     &SceneManager::OnToiletScene, false, false, true},
    {"ToiletScene", 50, 1.0, 5900, 100, nullptr, false, false, true, 4.0, &SceneManager::OnPlayArea, false, false,
     true},
    {"PlayArea", 18, 0.5, 59000, 1000, nullptr, false, false, true, 2.0, &SceneManager::OnBathroom, false, false, true},
    {"Bathroom", 0, 1.0, 59000, 1000, "Baby Bathing Time...", true, false, false, 2.0, &SceneManager::OnDressUp, false,
     false, true},
    {"DressUp", 80, 1.0, 59000, 1000, "Baby is Waiting For Ready...", false, true, true, 0.0,
     &SceneManager::OnBreakfast, true, false, true},
    {"Breakfast", 71, 1.0, 59000, 1000, "Baby Breakfast Time...", true, false, true, 0.0, &SceneManager::OnBagScene,
     false, false, true},
    {"BagScene", 0, 1.0, 59000, 1000, nullptr, false, true, true, 2.5, &SceneManager::OnSchoolVan, true, true, false},
    {"SchoolVan", 71, 1.0, 59000, 1000, "School van is ready to pick \n up my baby...", false, false, true, 2.0,
     &SceneManager::OnSecLevelScreen, false, false, true},
}};

consteval const StoryFrame& storyFrame(std::string_view scene) {
    for (const StoryFrame& frame : storyFrames) {
        if (frame.scene == scene) return frame;
    }
    throw "not a story scene";
}

/// What the eight scenes of the story share: one awaited task at a time, the back button, the banner, the rewards and
/// the way out. A scene says `Baby_Bed() : StoryScene(storyFrame("Baby_Bed")) {}`.
class StoryScene : public SceneTemplate {
public:
    /// A burst of particles with its sound, as a step of a sequence.
    Action sparkle(Vec2 point, const std::string& file = "star2.plist");
    /// A burst, its sound and a spoken praise.
    Action reward(Vec2 point, const std::string& file = "star2.plist");
    /// Confetti over the whole window and its sound, as a step of a sequence.
    Action Celebration(Vec2 point);

    /// Puts a hint hand at a point, bobbing to `away` and back without end. It is not shown.
    static void pointAt(Sprite* hand, Vec2 point, Vec2 away, Seconds each = HintHand::usualEach) {
        HintHand(hand).pointAt(point, away, each);
    }

    int step = Locked;
    /// The code of what the finger carries, 0 for nothing. Set with `hold` and `letGo`.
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

    /// The finger of the touch that is being answered now carries `item`: its moves and its lift come to `dragMoved`
    /// and `dragEnded`, and those of other fingers do not.
    void hold(int item);
    void letGo();

    /// The last task is done: `step` is `Finished`, confetti after the scene's delay, and 1.5 s later the next scene.
    void runEndChain();
    /// Leaves after the scene's delay, for the scenes that have no end chain.
    void leaveSoon();

    const StoryFrame& frame;
    Sprite* backBtn = nullptr;

private:
    friend class Drag;

    void setUp() final;
    void TouchOnSprite() final;
    void onGestureMoved(const Touch& touch) final;
    void onGestureEnded(const Touch& touch) final;
};

}  // namespace kiboo
