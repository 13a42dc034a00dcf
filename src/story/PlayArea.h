#pragma once

#include <array>
#include <optional>
#include <utility>

#include "common/Eyes.h"
#include "common/LoopSound.h"
#include "engine/ParticleSystem.h"
#include "story/Rub.h"

namespace kiboo {

/// At the basin: brush the teeth and clean the tongue, rinse both under the tap, drink and gargle, soap the face with
/// the shower and dry it with the towel.
class PlayArea final : public StoryScene {
public:
    PlayArea() : StoryScene(storyFrame<PlayArea>) {}

    // The tasks, in the order they come.
    static constexpr int BrushToTap = 1;
    static constexpr int OpenPaste = 2;
    static constexpr int PasteOnBrush = 3;
    static constexpr int Brushing = 4;
    static constexpr int RinseBrush = 5;
    static constexpr int CloseTapOnBrush = 6;
    static constexpr int TongueCleaning = 7;
    static constexpr int RinseCleaner = 8;
    static constexpr int CloseTapOnCleaner = 9;
    static constexpr int Glass = 45;
    static constexpr int Gargle = 10;
    static constexpr int Shower = 11;
    static constexpr int Towel = 12;

    // What the finger carries.
    static constexpr int CarriedBrush = 1;
    static constexpr int CarriedPaste = 3;
    static constexpr int BrushingBrush = 4;
    static constexpr int CarriedCleaner = 7;
    static constexpr int CarriedShower = 11;
    static constexpr int CarriedTowel = 12;
    static constexpr int CarriedGlass = 45;

private:
    /// A task: the sprite whose touch it awaits, and what that touch does.
    struct Task {
        int step;
        Sprite* PlayArea::*awaited;
        void (PlayArea::*answer)();
    };
    static const std::array<Task, 12> tasks;
    /// A thing the finger carries: what follows its moves, and what its lift does.
    struct Carried {
        int code;
        void (PlayArea::*moved)(Vec2);
        void (PlayArea::*released)();
    };
    static const std::array<Carried, 7> carried;

    void build() override;
    void buildGirl();
    void buildBasin();
    void buildTools();
    void buildDrink();
    void buildHints();
    void buildBubbles();
    void buildHitBoxes();
    /// Beyond the window's left edge, however wide, at the height of a design point: where the shower and the towel
    /// wait for their turn.
    Vec2 offLeft(double y) const { return {raw(-246, y).x, P(-246, y).y}; }

    void InstructionCallAfter() override;
    void Start_BabyAnim();
    void Stop_BabyAnim();

    void touchOnTask() override;
    void pickBrush();
    void openPaste();
    void pickPaste();
    void pickBrushForTeeth();
    void rinseBrush();
    void brushTapOff();
    void rinseCleaner();
    void cleanerTapOff();
    /// The water runs, and what is rinsed rocks to and fro between two turns under it.
    void openTap(Sprite* rinsed, std::pair<Degrees, Degrees> rocking, void (PlayArea::*then)());
    void closeTap(Sprite* rinsed, void (PlayArea::*then)());
    void pickCleaner();
    void pickGlass();
    void pickFaceTool(Sprite* tool, double heldScale, int code);
    void releaseFaceTool(Sprite* tool, Rub& rub, Vec2 rest, double pulseScale, void (PlayArea::*done)());
    void pickShower();
    void pickTowel();
    Action intoStand(Vec2 place);

    void dragMoved(Vec2 point) override;
    void dragEnded(Vec2 point) override;
    const Carried* carriedNow() const;
    void carryBrush(Vec2 point);
    void brushBack();
    void carryPaste(Vec2 point);
    void pasteBack();
    void brushTeeth(Vec2 point);
    void releaseBrush();
    void cleanTongue(Vec2 point);
    void releaseCleaner();
    void carryGlass(Vec2 point);
    void releaseGlass();
    void soapFace(Vec2 point);
    void releaseShower();
    void dryFace(Vec2 point);
    void releaseTowel();
    /// `toolHit` follows the finger at a tool's offset, in design units.
    void moveToolHit(Vec2 point, Vec2 offset);

    // Part one: the brush, the paste and the tongue cleaner.
    void ColgateTure();
    void ColgateReset();
    void BrushToolTrue();
    void WaterStart();
    void LipsChange();
    void WaterStop();
    void BrushCmplt();
    void UliyuTrue();
    void UliyuDhovanuStart();
    void UliyuDhovanuStop();
    void UliyuCmplt();
    // Part two: the glass, the gargle, the shower and the towel.
    void HideBrushUliyu();
    void KogloTrue();
    void ChangKogloLip();
    void KogloRun();
    void ResetKogloLip();
    void ShawerTrue();
    void DropShowCmplt();
    void TowelTrue();
    void DropHideCmplt();
    void LastLipsChange();

    Sprite* babyFace = nullptr;
    Sprite* hairLeft = nullptr;
    Sprite* hairRight = nullptr;
    Eyes eyes;
    Sprite* mouth = nullptr;
    Sprite* babyBody = nullptr;
    Sprite* babyBodyFront = nullptr;
    ParticleSystem* foamParticle = nullptr;
    std::array<Sprite*, 3> gargleBlobs{};
    Sprite* shower = nullptr;
    ParticleSystem* showerParticle = nullptr;
    Sprite* towel = nullptr;
    Sprite* waterStream = nullptr;
    Sprite* tapBody = nullptr;
    Sprite* tapHandle = nullptr;
    Sprite* standBack = nullptr;
    Sprite* toothBrush = nullptr;
    Sprite* brushPaste = nullptr;
    Sprite* tongueCleaner = nullptr;
    Sprite* standFront = nullptr;
    Sprite* glass = nullptr;
    Sprite* drinkTicker = nullptr;
    Sprite* glassAtMouth = nullptr;
    Sprite* glassWater = nullptr;
    Sprite* toothPaste = nullptr;
    std::array<Sprite*, 8> foamBubbles{};
    Sprite* toolHit = nullptr;
    Sprite* pasteZone = nullptr;
    Sprite* teethBox = nullptr;
    Sprite* tongueOverlay = nullptr;
    Sprite* teethOverlay = nullptr;

    HintHand mouthHint;
    HintHand faceHint;
    HintHand tapHint;
    HintHand cleanerHint;
    HintHand glassHint;
    HintHand glassMouthHint;
    HintHand pasteHint;
    HintHand brushHint;
    HintHand basinHint;
    HintHand pasteDragHint;

    std::optional<Rub> teethRub;
    std::optional<Rub> tongueRub;
    std::optional<Rub> showerRub;
    std::optional<Rub> towelRub;
    LoopSound runningWater;
};

}  // namespace kiboo
