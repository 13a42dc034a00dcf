#pragma once

#include <array>
#include <optional>

#include "common/PartBaby.h"
#include "story/StoryScene.h"

namespace kiboo {

/// The dressing room: the cupboard opens, and she has her hair combed, her dress and shoes put on and her bag set on
/// the chair before the cupboard shuts.
class DressUp final : public StoryScene {
public:
    DressUp();

private:
    enum Step { OpenCupboard = 1, CombHair = 2, PutOnDress = 3, PutOnShoes = 4, PutBagOnChair = 5, CloseCupboard = 6 };

    /// What can be carried from the cupboard to her.
    struct Item {
        const char* file;
        int step;  ///< also the item's `dragItem` code
        Vec2 home;
        double homeScale;  ///< times m
        int liftZ;
        double liftScale;  ///< times m; 0 keeps the home scale
        Vec2 dropPoint;
        Vec2 hint;
        Vec2 reward;
    };
    static const std::array<Item, 4> items;

    void build() override;
    void buildRoom();
    void buildHints();
    void start() override;
    void InstructionCallAfter() override;
    void touchOnTask() override;
    void onTouchesMoved(Touches touches) override;
    void onTouchesEnded(Touches touches) override;
    void GoNextScreen() override;

    void tapCupboard(bool opening);
    void pick(const Item& item);
    void drop(const Item& item);
    void putBack(const Item& item);
    Sprite* spriteOf(const Item& item) const;
    /// The item that `dragItem` names, if any.
    const Item* dragged() const;

    void KaskoTrue();
    void DressTrue();
    void ShooseTrue();
    void BagTrue();
    void HandMoveCall();
    void BagCmplt();
    void DoorClose();
    void DoorCloseCmplt();

    int dragItem = 0;
    int hairDone = 0;
    Sprite* cupboard = nullptr;
    std::array<Sprite*, 4> itemSprites{};  ///< in the order of `items`
    Sprite* hintHand = nullptr;
    Sprite* targetHand = nullptr;
    Sprite* bagGhost = nullptr;
    Sprite* dropZone = nullptr;
    std::optional<PartBaby> baby;
};

}  // namespace kiboo
