#pragma once

#include <array>
#include <optional>

#include "common/PartBaby.h"
#include "story/Drag.h"
#include "story/StoryScene.h"

namespace kiboo {

/// The dressing room: the cupboard opens, and she has her hair combed, her dress and shoes put on and her bag set on
/// the chair before the cupboard shuts.
class DressUp final : public StoryScene {
public:
    DressUp() : StoryScene(storyFrame<DressUp>) {}

    enum Step { OpenCupboard = 1, CombHair = 2, PutOnDress = 3, PutOnShoes = 4, PutBagOnChair = 5, CloseCupboard = 6 };

private:
    /// What is carried from the cupboard to her, in the order of the steps; each item's code is its step.
    struct Item {
        const char* file;
        DragItem values;
        Vec2 reward;
    };
    static const std::array<Item, 4> items;

    void build() override;
    void buildRoom();
    void buildHints();
    void InstructionCallAfter() override;
    void touchOnTask() override;
    void dragMoved(Vec2 point) override;
    void dragEnded(Vec2 point) override;

    void tapCupboard(bool opening);
    static const Item& itemOf(int code) { return items.at(code - CombHair); }
    Sprite* spriteOf(int code) const { return itemSprites.at(code - CombHair); }
    void pick(int code);
    void combHair();

    void KaskoTrue();
    void DressTrue();
    void ShooseTrue();
    void BagTrue();
    void HandMoveCall();
    void BagCmplt();
    void DoorClose();
    void DoorCloseCmplt();

    int hairDone = 0;
    Sprite* cupboard = nullptr;
    std::array<Sprite*, 4> itemSprites{};  ///< in the order of `items`
    HintHand hintHand;
    HintHand targetHand;
    Sprite* bagGhost = nullptr;
    Sprite* dropZone = nullptr;
    std::optional<Drag> drag;
    std::optional<PartBaby> baby;
};

}  // namespace kiboo
