#pragma once

#include <array>
#include <optional>

#include "common/SchoolGirl.h"
#include "story/Drag.h"
#include "story/StoryScene.h"

namespace kiboo {

/// Packing the school bag: it comes from the chair to the table, three books and three pencils go in, it shuts, goes
/// back to the chair, and then onto her back.
class BagScene final : public StoryScene {
public:
    BagScene() : StoryScene(storyFrame<BagScene>) {}

    // The bag waits on the chair in the same step that ends the scene: both are 100.
    enum Step {
        FetchBag = Finished,
        OpenBag = 101,
        FirstBook = 1,
        FirstPencil = 4,
        CloseBag = 7,
        Sliding = 8,
        SendBack = 9,
        ViewChange = 10,
        WearBag = 16,
    };
    static constexpr int bagCode = 16;

private:
    /// A book or a pencil, in packing order.
    struct Packed {
        const char* file;
        double scale;  ///< times m
        Vec2 home;
        Degrees rotation;
        int z;
        Vec2 lift;
        Degrees turn;
        Vec2 slot;
        int openZ;
        int closedZ;
        Vec2 slid;
    };
    static const std::array<Packed, 6> packing;

    void build() override;
    void buildRoom();
    void buildBag();
    void buildGirl();
    void start() override;
    void InstructionCallAfter() override {}
    void touchOnTask() override;
    void dragMoved(Vec2 point) override;
    void dragEnded(Vec2 point) override;

    /// What every tap of the packing does first.
    void tapStart();
    static void setBagLayers(std::span<Sprite* const> layers, bool visible);

    void HandMoveCall();
    /// Lifts the item of this step from the table, then `ChangOrder`.
    void liftItem(int index);
    void ChangOrder();
    void ShowBagScreen();
    void ShowBagHand();
    void BabyBagCmplt();
    void BabyBagActionStart();
    void ByeByeAction();

    Sprite* roomBg = nullptr;
    Sprite* flashOverlay = nullptr;
    Sprite* babyBg = nullptr;
    Sprite* table = nullptr;
    std::array<Sprite*, 4> openBag{};
    std::array<Sprite*, 4> closedBag{};
    std::array<Sprite*, 6> items{};  ///< in the order of `packing`
    Sprite* fullBag = nullptr;
    Sprite* dropZone = nullptr;
    Sprite* backZone = nullptr;
    HintHand hintHand;
    HintHand targetHand;
    std::optional<Drag> drag;
    std::optional<SchoolGirl> girl;
    Sprite* leftArm = nullptr;
    Sprite* rightArm = nullptr;
};

}  // namespace kiboo
