#pragma once

#include <array>

#include "common/HintHand.h"
#include "common/PartBaby.h"
#include "common/SceneTemplate.h"

namespace kiboo {

/// The four clouds that cross every playground's sky, from right to left without end, between its far and its near
/// picture.
class CloudDrift {
public:
    /// `cloudTabletOffset` is the design units by which the clouds fly higher on a tablet.
    CloudDrift(SceneTemplate& scene, int cloudTabletOffset);

    std::array<Sprite*, 4> clouds{};
};

/// The far picture, the clouds and the near picture of a playground scene.
struct PlaygroundView {
    PlaygroundView(SceneTemplate& scene, int cloudTabletOffset);

    Sprite* playgroundBack;
    CloudDrift drift;
    Sprite* playgroundFront;
};

/// What the swing, the slide and the rope share: the playground, the back button to the playground menu, a pulsing
/// Next button that shows once the game has been played enough, and the ways of a hint hand.
class PlaygroundGame : public SceneTemplate {
protected:
    struct Frame {
        int tabletOffsetY = 0;
        int cloudTabletOffset = 212;
        int nextZ = 10;
        int playsForNext = 3;  ///< finished plays after which the Next button shows
        void (*next)() = nullptr;
    };

    explicit PlaygroundGame(const Frame& frame)
        : SceneTemplate(frame.tabletOffsetY), view(*this, frame.cloudTabletOffset), frame(frame) {}

    /// Builds the scene's own figure, hit boxes and hint hand.
    virtual void build() = 0;
    /// Begins the game, with input locked.
    virtual void start() = 0;
    /// Tests `touchPoint` against the figure.
    virtual void touchOnGame() = 0;

    /// One more play is over; the Next button shows when it is the one that was due.
    void NextShow();

    PlaygroundView view;
    Sprite* nextBtn = nullptr;
    int playCount = 0;  ///< plays finished since the scene started

private:
    void setUp() final;
    void TouchOnSprite() final;

    Frame frame;
    Sprite* backBtn = nullptr;
};

/// The girl of the dressing room with her pigtails and her dress, as she plays in the playground. She cheers with
/// both arms up, or rests with her hands down while she waits for the child.
class PlaygroundBaby : public PartBaby {
public:
    PlaygroundBaby(SceneTemplate& scene, const Stance& stance, bool withShoes);

    void cheeringPose();
    void restingPose();
    /// All but her raised arms, which the resting pose hides.
    void setVisible(bool visible);
    /// Her body under the finger and her head above it.
    void carry(Vec2 finger);
    /// The pictures that the poses change to.
    static std::vector<std::string> pictures();

private:
    float m;
};

}  // namespace kiboo
