#pragma once

#include <array>

#include "story/StoryScene.h"

namespace kiboo {

/// Breakfast at the table: three pieces of fruit, two of jam sandwich and the milk, each carried to her mouth.
class Breakfast final : public StoryScene {
public:
    Breakfast();

    enum Step { Waiting = 1, DrinkMilk = 2, Cheering = 3, TapNext = 4, EatFruit = 5, EatSandwich = 10 };

private:
    /// Something she eats or drinks, by its `dragItem` code.
    struct Food {
        int code;
        Sprite* sprite = nullptr;
        Vec2 home;
        int z;
        int eaten = 0;
    };

    void build() override;
    void buildRoom();
    void buildBaby();
    void buildTable();
    void buildHints();
    void InstructionCallAfter() override;
    void touchOnTask() override;
    void dragMoved(Vec2 point) override;
    void dragEnded(Vec2 point) override;

    /// The first piece of the plate that she has not eaten yet.
    static Food* nextOf(std::span<Food> plate);
    Food* dragged();
    HintHand hintFor(const Food& food) const;
    void pick(Food& food);
    void bite(Food& food);
    void drink(Food& glass);
    void putBack(Food& food);
    void fidget();
    void plateEaten(std::span<Food> plate, HintHand hand, int nextStep, HintHand nextHand);

    void ChangeAnim();
    void FruiteCmplt();
    void SandwichCmplt();
    void MilkCmplt();
    void LipsChange();
    void LipsReset();
    void LipChange_2();
    void EatingComplt();
    void ShowNextBtn();

    std::array<Food, 3> fruits;
    std::array<Food, 2> sandwiches;
    Food milk;

    HintHand targetHand;
    Sprite* nextBtn = nullptr;
    Sprite* eatPose = nullptr;
    Sprite* leftArm = nullptr;
    Sprite* rightArm = nullptr;
    Sprite* face = nullptr;
    Sprite* hairLeft = nullptr;
    Sprite* hairRight = nullptr;
    Sprite* lips = nullptr;
    Sprite* fruitPlate = nullptr;
    Sprite* jamPlate = nullptr;
    Sprite* drinkGlass = nullptr;
    Sprite* glassMilk = nullptr;
    HintHand milkHand;
    HintHand jamHand;
    HintHand fruitHand;
    Sprite* dropZone = nullptr;
    Sprite* nearBox = nullptr;
};

}  // namespace kiboo
