/*
 * Lets the child feed her three pieces of fruit, two sandwiches and a glass of milk, in that
 * order. touchOnTask takes the next uneaten piece for the current step, and the carried code leads
 * dragged back to that Food during the drag. At her mouth, bite or drink turns touches off and
 * starts two timed chains. One ends in the plate's or the milk's completion method and moves step
 * on; the other runs through LipsChange and LipsReset, which turns touches on again.
 */
#include "story/Breakfast.h"

#include "common/Motions.h"

namespace kiboo {
namespace {

// Her mouth, as its three pictures.
constexpr const char* restLips = "Eatting_babyFace_Lips1.png";
// The open mouth that waits for food.
constexpr const char* eatingLips = "Eatting_babyFace_Eat_Lips2.png";
// Shown while a piece is close to her mouth and while she chews.
constexpr const char* biteLips = "Eatting_babyFace_Lips.png";

// Where a bitten piece shrinks away and sparkles.
constexpr Vec2 mouth{569, 440};

}  // namespace

// Each food has its drag code, its sprite (set in buildTable), its home and its z there. Codes
// must differ and must not be 0, which means nothing is held. Fruit codes must stay below the
// first sandwich's 10, because hintFor tells the plates apart by that.
Breakfast::Breakfast()
    : StoryScene(storyFrame<Breakfast>),
      fruits{{{5, nullptr, {719, 214}, 36}, {6, nullptr, {707, 232}, 35}, {9, nullptr, {771, 240}, 32}}},
      sandwiches{{{10, nullptr, {542, 226}, 33}, {11, nullptr, {587, 218}, 33}}},
      milk{2, nullptr, {362, 238}, 31} {}

void Breakfast::build() {
    buildRoom();
    buildBaby();
    buildTable();
    buildHints();
    // Two transparent boxes of one size, almost at the same place: reaching this one means the
    // food is eaten, while the next only changes her lips.
    dropZone = add("Dummy_1_1.png", {.at = P(569, 445), .scale = {1.5 * m, m}, .z = 200, .opacity = 0});
    nearBox = add("Dummy_1_1.png", {.at = P(567, 438), .scale = {1.5 * m, m}, .z = 200, .opacity = 0});
    preload({"Eatting_baby2.png", restLips, eatingLips, biteLips, "milk_glass.png", "milk_glass2.png"});
}

void Breakfast::buildRoom() {
    addBackground("Eating_bg.png");
    targetHand = HintHand(add(HintHand::picture, {.scale = 1.2 * m, .z = 20, .rotation = 45, .hidden = true}));
    targetHand.pointAt(P(673, 439), P(663, 439));
    add("BagChair.png", {.at = P(154, 306), .scale = m, .z = 4});
    add("Cmplt_Bag_Empty.png", {.at = P(130, 370), .scale = 0.3 * m, .z = 5});
    nextBtn = add("BT_Back.png", {.at = P({1073, 590}, {1000, 710}), .scale = 1.2 * m, .z = 11, .hidden = true});
    nextBtn->run(pulse(0.9 * m, m, 0.2));
}

void Breakfast::buildBaby() {
    add("Chir1.png", {.at = P(567, 202), .scale = m, .z = 5});
    add("Eatting_baby1.png", {.at = P(581, 184), .scale = m, .z = 6});
    // Hidden until ChangeAnim shows it in place of the two arms.
    eatPose = add("Eatting_baby3.png", {.at = P(581, 184), .scale = m, .z = 6, .hidden = true});
    leftArm = add("EatingLeft_Hand.png", {.at = P(470, 331), .scale = m, .z = 6, .anchor = {0.85, 0.55}});
    rightArm = add("EatingRight_Hand.png", {.at = P(667, 329), .scale = m, .z = 6, .anchor = {0.15, 0.55}});
    add("Eatting_baby_dress.png", {.at = P(581, 184), .scale = m, .z = 7});
    face = add("Eatting_babyFace.png", {.at = P(569, 433), .scale = m, .z = 8, .anchor = {0.5, 0.1}});
    hairLeft = face->add("Eatting_Hair_Left.png", {.at = {15, 50}, .z = -1, .anchor = {0.6, 0.75}});
    hairRight = face->add("Eatting_Hair_Right.png", {.at = {140, 50}, .z = -1, .anchor = {0.4, 0.75}});
    face->add("Eatting_babyFace_eye_open.png", {.at = {77, 91}})
        ->run(blink("Eatting_babyFace_eye_open.png", 9, "Eatting_babyFace_eye_close.png"));
    lips = face->add(restLips, {.at = {77, 91}});
    add("Eatting_baby_Dummy.png", {.at = P(581, 184), .scale = m, .z = 9});
    leftArm->run(sway(5, 0, 0.5));
    rightArm->run(sway(-5, 0, 0.5));
    // Runs until the first pick, which stops head and pigtails; LipsReset starts it again after
    // each bite.
    fidget();
}

// Her head and her pigtails, while she waits for the next bite.
void Breakfast::fidget() {
    // These loops have no end, so call this only when the old ones are stopped; otherwise two
    // would turn the same sprite. The pigtails swing opposite ways.
    face->run(sway(2, -2, 1.0));
    hairLeft->run(forever(rotateTo(0.5, 2), rotateTo(1.0, -2)));
    hairRight->run(forever(rotateTo(0.5, -2), rotateTo(1.0, 2)));
}

void Breakfast::buildTable() {
    const auto put = [this](const char* file, Vec2 point, int z) {
        return add(file, {.at = P(point), .scale = m, .z = z});
    };
    put("Table.png", {566, 148}, 30);
    milk.sprite = put("Milk1.png", milk.home, milk.z);
    jamPlate = put("Dish.png", {546, 216}, 31);
    put("Dish_jam11.png", {500, 232}, 32);
    sandwiches[0].sprite = put("Dish_jam22.png", sandwiches[0].home, sandwiches[0].z);
    sandwiches[1].sprite = put("Dish_jam33.png", sandwiches[1].home, sandwiches[1].z);
    fruitPlate = put("Dish2.png", {749, 228}, 31);
    // Only the pieces stored in fruits can be eaten; the others stay on the plate. The z values
    // 36, 35 and 32 fall in array order, so nextOf takes the uppermost piece first.
    fruits[2].sprite = put("Dish2_Fruit_1.png", fruits[2].home, fruits[2].z);
    put("Dish2_Fruit_1.png", {787, 250}, 33);
    put("Dish2_Fruit_2.png", {737, 232}, 34);
    fruits[1].sprite = put("Dish2_Fruit_2.png", fruits[1].home, fruits[1].z);
    fruits[0].sprite = put("Dish2_Fruit_2.png", fruits[0].home, fruits[0].z);
    // A second glass at her mouth, shown by drink in place of the one on the table.
    drinkGlass = add("milk_glass.png", {.at = P(569, 407), .scale = m, .z = 32, .hidden = true});
    glassMilk = drinkGlass->add("milk_glass2.png", {.at = {35, 50}});
}

void Breakfast::buildHints() {
    milkHand = HintHand::standing(*this, {422, 343}, 1.2 * m, 30);
    jamHand = HintHand::standing(*this, {593, 306}, 1.2 * m, 30);
    fruitHand = HintHand::standing(*this, {801, 318}, 1.2 * m, 30);
}

void Breakfast::InstructionCallAfter() {
    if (step != Locked) return;
    // Waiting has no case in touchOnTask, so touches do nothing yet although they are enabled.
    // ChangeAnim opens EatFruit after a second.
    step = Waiting;
    TouchEnable(true);
    run(wait(1.0), call(&Breakfast::ChangeAnim));
}

// She puts down her spoon and fork and opens her mouth.
void Breakfast::ChangeAnim() {
    step = EatFruit;
    for (Sprite* arm : {leftArm, rightArm}) {
        arm->stopAllActions();
        arm->setVisible(false);
    }
    eatPose->stopAllActions();
    eatPose->setVisible(true);
    eatPose->setPicture("Eatting_baby2.png");
    lips->setPicture(eatingLips);
    fruitHand->setVisible(true);
}

void Breakfast::touchOnTask() {
    switch (step) {
        case DrinkMilk:
            // Needed because the step stays DrinkMilk until EatingComplt, while LipsReset enables
            // touches soon after the glass is empty. Without the check it could be picked again.
            if (touched(milk.sprite) && milk.eaten == 0) {
                pick(milk);
                lips->setPicture(eatingLips);
            }
            break;
        case TapNext:
            if (tappedNext(nextBtn)) GoNextScreen();
            break;
        case EatFruit:
            // The whole plate answers the touch, and the piece comes from the array order, not
            // from where the finger lies.
            if (Food* piece = nextOf(fruits); piece && touched(fruitPlate)) pick(*piece);
            break;
        case EatSandwich:
            if (Food* piece = nextOf(sandwiches); piece && touched(jamPlate)) pick(*piece);
            break;
        default: break;
    }
}

// The first food with eaten still 0, or null once the plate is empty. The pointer leads into the
// member array, so changes made through it last.
Breakfast::Food* Breakfast::nextOf(std::span<Food> plate) {
    const auto uneaten = std::ranges::find(plate, 0, &Food::eaten);
    return uneaten == plate.end() ? nullptr : &*uneaten;
}

// Turns the carried code back into its food: 2 is the milk, 6 is fruits[1], and 0 or an unknown
// code gives null.
Breakfast::Food* Breakfast::dragged() {
    if (dragItem == 0) return nullptr;
    if (dragItem == milk.code) return &milk;
    for (std::span<Food> plate : {std::span<Food>(fruits), std::span<Food>(sandwiches)}) {
        const auto held = std::ranges::find(plate, dragItem, &Food::code);
        if (held != plate.end()) return &*held;
    }
    return nullptr;
}

HintHand Breakfast::hintFor(const Food& food) const {
    // Milk has to be ruled out first: its code 2 is also below 10 and would pass for fruit.
    if (&food == &milk) return milkHand;
    return food.code < sandwiches[0].code ? fruitHand : jamHand;
}

void Breakfast::pick(Food& food) {
    lift(food.code, food.sprite);
    // Above everything on the table, which reaches 36; putBack restores the food's own z.
    food.sprite->setZ(40);
    for (Sprite* part : {face, hairLeft, hairRight}) part->stopAllActions();
    targetHand->setVisible(true);
    hintFor(food)->setVisible(false);
}

void Breakfast::dragMoved(Vec2 point) {
    Food* food = dragged();
    if (!food) return;
    // The food moves first, so the test against nearBox sees its new place. Milk leaves the lips
    // alone, as pick has already opened them.
    const bool atMouth = carry.follow(point, *dropZone);
    const bool isMilk = food == &milk;
    if (!isMilk) lips->setPicture(food->sprite->meets(*nearBox) ? biteLips : eatingLips);
    if (!atMouth) return;
    if (isMilk) {
        drink(*food);
    } else {
        bite(*food);
    }
}

void Breakfast::bite(Food& food) {
    // Off until LipsReset: 1 second to LipsChange and another 0.5, so 1.5 seconds in all.
    TouchEnable(false);
    targetHand->setVisible(false);
    lips->setPicture(biteLips);
    // The piece goes into her mouth.
    food.sprite->setPosition(P(mouth));
    food.sprite->run(scaleTo(1.0, 0));
    letGo();
    // Must be set before the chain below ends, because plateEaten asks nextOf what is left.
    food.eaten = 1;
    const bool isFruit = hintFor(food) == fruitHand;
    run(wait(1.0), sparkle(P(mouth)), praise(), call(isFruit ? &Breakfast::FruiteCmplt : &Breakfast::SandwichCmplt));
    run(wait(1.0), call(&Breakfast::LipsChange));
}

void Breakfast::drink(Food& glass) {
    TouchEnable(false);
    targetHand->setVisible(false);
    glass.sprite->setVisible(false);
    glass.sprite->setPosition(P(offScreen));
    drinkGlass->setVisible(true);
    // The milk sinks and narrows as she drinks.
    glassMilk->run(wait(0.15), together(scaleTo(5.0, {0.7, 0}), moveTo(5.0, {35, 15})), hide());
    letGo();
    glass.eaten = 1;
    // This loop has no end of its own. It runs on the milk picture, so taking that away after 5
    // seconds also ends the sound.
    glassMilk->run(forever(sound("drinkGlass.mp3"), wait(0.7)));
    glassMilk->run(wait(5.0), removeSelf());
    drinkGlass->run(wait(5.0), sparkle(P(569, 420)), praise(), moveTo(0.5, P(glass.home)), wait(1.0),
                    call(&Breakfast::MilkCmplt));
    run(wait(5.0), call(&Breakfast::LipsChange));
}

void Breakfast::dragEnded(Vec2 /*point*/) {
    if (Food* food = dragged()) putBack(*food);
}

// Undoes pick for food that didn't reach her mouth. It isn't marked as eaten, so the next touch on
// the plate finds the same piece again.
void Breakfast::putBack(Food& food) {
    carry.putBack(P(food.home), food.z);
    letGo();
    if (&food != &milk) lips->setPicture(eatingLips);
    targetHand->setVisible(false);
    hintFor(food)->setVisible(true);
}

// She chews, and then opens her mouth for the next bite.
void Breakfast::LipsChange() {
    lips->setPicture(eatingLips);
    run(wait(0.5), call(&Breakfast::LipsReset));
}

// The mouth closes for half a second and then opens again for the next piece. Counted from a bite,
// that is closed at 1.5 seconds and open at 2.
void Breakfast::LipsReset() {
    TouchEnable(true);
    lips->setPicture(restLips);
    run(wait(0.5), call(&Breakfast::LipChange_2));
    fidget();
}

void Breakfast::LipChange_2() {
    lips->setPicture(eatingLips);
}

// A piece is eaten: the plate's hint shows again while it has more, and then the next plate's, in the next step.
void Breakfast::plateEaten(std::span<Food> plate, HintHand hand, int nextStep, HintHand nextHand) {
    hand->setVisible(true);
    // With three pieces of fruit the first two calls stop here and leave the hint up. The third
    // finds nothing left, moves on to EatSandwich and shows the sandwiches' hint.
    if (nextOf(plate)) return;
    step = nextStep;
    hand.dismiss();
    nextHand->setVisible(true);
}

void Breakfast::FruiteCmplt() {
    plateEaten(fruits, fruitHand, EatSandwich, jamHand);
}

void Breakfast::SandwichCmplt() {
    plateEaten(sandwiches, jamHand, DrinkMilk, milkHand);
}

void Breakfast::MilkCmplt() {
    if (milk.eaten == 1) run(wait(0.5), call(&Breakfast::EatingComplt));
}

void Breakfast::EatingComplt() {
    // Ignored by touchOnTask, so nothing can be tapped during the 2 seconds of cheering. The rest
    // undoes ChangeAnim: the arms come back and sway as they did in buildBaby.
    step = Cheering;
    eatPose->setVisible(false);
    // By now the lip chain from drink has ended with an open mouth, so it has to be closed once
    // more.
    lips->setPicture(restLips);
    showAll({leftArm, rightArm});
    leftArm->run(sway(5, 0, 0.5));
    rightArm->run(sway(-5, 0, 0.5));
    run(sound("cheer_star.mp3"), wait(2.0), call(&Breakfast::ShowNextBtn));
}

void Breakfast::ShowNextBtn() {
    step = TapNext;
    nextBtn->setVisible(true);
    lips->setPicture(restLips);
}

}  // namespace kiboo
