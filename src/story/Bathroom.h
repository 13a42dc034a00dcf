#pragma once

#include <array>
#include <optional>
#include <vector>

#include "common/Eyes.h"
#include "story/Rub.h"
#include "story/StoryScene.h"

namespace kiboo {

class ParticleSystem;

/// The bath: soap, shampoo and a face wash, each rinsed under the shower; then, in the same room turned into a drying
/// corner, a towel rubbed dry and a bath towel wrapped round her.
class Bathroom final : public StoryScene {
public:
    Bathroom() : StoryScene(storyFrame<Bathroom>) {}

    enum Step {
        SoapBody = 1,
        RinseBody = 2,
        ShampooHair = 3,
        RinseHair = 4,
        WashFace = 5,
        RinseFace = 6,
        TapNext = 7,
        DryingComesIn = 8,
        RubDry = 9,
        Wrap = 10,
    };
    /// What the finger carries: each tool by the step in which it is picked.
    enum Tool { Soap = 1, Shampoo = 3, MassageHead = 5, Towel = 9, BathTowel = 10 };

private:
    /// A tool of the bath, with the foam it rubs onto her and its two hints, and the steps it leads through.
    struct FoamTool {
        int pickStep;   ///< also its code while it is carried
        int rinseStep;  ///< once the foam is on
        Vec2 rinsedAt;  ///< the burst when the shower has washed the foam off
        void (Bathroom::*afterRinse)();
        Sprite* tool = nullptr;
        HintHand sourceHint{};
        HintHand targetHint{};
        Sprite* foam = nullptr;
        std::optional<Rub> rub{};
    };

    void build() override;
    void buildBath();
    void buildShelves();
    void buildBabyInTub();
    void buildHints();
    void buildDryingSet();
    void InstructionCallAfter() override;
    void touchOnTask() override;
    void dragMoved(Vec2 point) override;
    void dragEnded(Vec2 point) override;

    HintHand hand(Vec2 point);
    /// The tool that is picked in this step, or that is carried under this code.
    FoamTool& foamTool(int pickStep);
    void pick(int tool);
    void putBack(int tool);
    void rinse();

    /// Its foam is on her: the shower is next.
    void FoamCmplt(const FoamTool& tool);
    /// The shower has washed its foam off.
    void WaterComplt(const FoamTool& tool);
    void HairWashTrue();
    void FaceWashTrue();
    void BathingComplt();
    void LipsChange();
    void BathDrop();

    void ScreenChange();
    void pickTowel();
    void HandMoveCall();
    void aimTowelHint();
    void DropCmplt();
    void wrap();
    void StartAfterAnim();

    Sprite* nextArrow = nullptr;
    Sprite* dryingBg = nullptr;
    std::vector<Sprite*> bath;  ///< all that the drying corner hides
    Sprite* faceTool = nullptr;
    RunHandle massageHeadGoingHome;
    Sprite* backHair = nullptr;
    Sprite* raisedLeftHand = nullptr;
    Sprite* raisedRightHand = nullptr;
    Sprite* tubHand = nullptr;
    Sprite* face = nullptr;
    Eyes eyes;
    Sprite* mouth = nullptr;
    std::array<FoamTool, 3> foamTools{{
        {SoapBody, RinseBody, {735, 288}, &Bathroom::HairWashTrue},
        {ShampooHair, RinseHair, {735, 400}, &Bathroom::FaceWashTrue},
        {WashFace, RinseFace, {735, 400}, &Bathroom::BathingComplt},
    }};
    HintHand showerHint;
    Sprite* showerBox = nullptr;
    ParticleSystem* bubbles = nullptr;
    ParticleSystem* shower = nullptr;
    RunHandle pendingLipsChange;
    std::vector<Sprite*> bathDrops;

    Sprite* bathTowel = nullptr;
    Sprite* dryBaby = nullptr;
    Sprite* dryBabyFront = nullptr;
    Sprite* dryHair = nullptr;
    Sprite* dryFace = nullptr;
    Sprite* expression = nullptr;
    Eyes dryEyes;  ///< of her face in the drying corner
    Sprite* rubTowel = nullptr;
    HintHand towelHint;
    std::array<Sprite*, 3> wetZones{};  ///< top, centre, bottom
    std::vector<Sprite*> wetDrops;
    std::optional<Rub> towelRub;
};

}  // namespace kiboo
