#pragma once

#include "common/LoopSound.h"
#include "engine/ParticleSystem.h"
#include "story/StoryScene.h"

namespace kiboo {

/// The dark bathroom: the light goes on, the girl goes to the toilet and back, and washes her hands at the basin.
class ToiletScene final : public StoryScene {
public:
    ToiletScene() : StoryScene(storyFrame<ToiletScene>) {}

    static constexpr int Switch = 1;
    static constexpr int StandingBaby = 2;
    static constexpr int ToiletBaby = 3;
    static constexpr int Mirror = 4;
    static constexpr int SoapBottle = 5;
    static constexpr int WaterOn = 6;
    static constexpr int WaterOff = 7;

private:
    void build() override;
    void buildBathroom();
    void buildToilet();
    void buildFace();
    void buildBasin();
    /// A point of the basin's close-up, which stands 40 units lower on a tablet.
    Vec2 Q(double x, double y) const { return P(x, IsTabletSize() ? y - 40 : y); }

    void InstructionCallAfter() override;
    void BabyTouchTrue();
    void ShowNextBtn();
    void WashBasinTrue();
    void ShowBottol();
    void ShowNalHand();
    void HandStop();

    void touchOnTask() override;
    void tapSwitch();
    void ScreenChang();
    void ScreenChangAfterToilet();
    void ShowWashBasinScreen();
    void tapSoapBottle();
    void HideBottol();
    void turnWaterOn();
    void ChangeHandAnim();
    void turnWaterOff();

    /// Through black: what goes hides and what comes shows while the screen is dark.
    void fadeOver(std::initializer_list<Sprite*> going, std::initializer_list<Sprite*> coming);
    /// The hint hand shows at a point of the window, bobbing to `away` and back.
    void hintAt(Vec2 point, Vec2 away);

    Sprite* fadeLayer = nullptr;
    Sprite* lightSwitch = nullptr;
    Sprite* switchCloseUp = nullptr;
    Sprite* mirror = nullptr;
    Sprite* darkness = nullptr;
    Sprite* standingBaby = nullptr;
    Sprite* standingLips = nullptr;
    Sprite* standingShadow = nullptr;
    Sprite* toiletSeat = nullptr;
    Sprite* toiletBaby = nullptr;
    Sprite* toiletEyes = nullptr;
    Sprite* toiletLips = nullptr;
    Sprite* soapBottle = nullptr;
    Sprite* soapFoam = nullptr;
    Sprite* face = nullptr;
    Sprite* mouth = nullptr;
    Sprite* bodyOverlay = nullptr;
    Sprite* body = nullptr;
    Sprite* soapyLeftHand = nullptr;
    Sprite* soapyLeftFoam = nullptr;
    Sprite* soapyRightHand = nullptr;
    Sprite* rinsingLeftHand = nullptr;
    Sprite* rinsingRightHand = nullptr;
    Sprite* rinsingRightFoam = nullptr;
    Sprite* counter = nullptr;
    Sprite* basin = nullptr;
    Sprite* tap = nullptr;
    Sprite* tapHandle = nullptr;
    HintHand hintHand;
    ParticleSystem* particle = nullptr;  ///< the running water
    LoopSound runningWater;
};

}  // namespace kiboo
