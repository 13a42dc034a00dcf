/*
 * Plays the packing of the school bag as a state machine on `step`. A tap that fits the step locks
 * input, starts the motion and schedules HandMoveCall, which opens input again and points at the
 * next target. The bag is drawn in layers, so that books and pencils can lie inside it; for the
 * last part one flat picture replaces them and is dragged onto the girl's back. From there timed
 * calls lead through her swinging arms to the goodbye wave and the end chain.
 */
#include "story/BagScene.h"

#include <algorithm>

#include "common/Motions.h"

namespace kiboo {
namespace {

constexpr Vec2 onChair{130, 370};
constexpr Vec2 onTable{420, 355};
// 150 to the right of onTable. Each item's `slid` is its `slot` moved by the same 150, as 394 to
// 544 for the first book, so the contents keep their place in the bag; change them together.
constexpr Vec2 slidRight{570, 355};
constexpr Vec2 flap{406, 507};
constexpr Vec2 bagHint{226, 431};

/// The packed bag, from the chair onto her back.
constexpr DragItem bagOnBack{.code = BagScene::bagCode,
                             .awaitedStep = BagScene::WearBag,
                             .home = onChair,
                             .homeZ = 5,
                             .homeScale = 0.3,
                             .liftZ = 16,
                             .liftScale = 0,
                             .dropPoint = {566, 405},
                             .hintPoint = bagHint};

/// Where the hint points in each step of the packing, and where the tap on the bag is then awaited.
struct StepHint {
    int step;
    Vec2 hint;
    // Empty where the tap goes to something other than the zone, which then stays where it was.
    std::optional<Vec2> bagZone{};
};
// HandMoveCall finds its row by step. A step without a row, such as ViewChange, gets no hint and
// does not open input.
constexpr auto stepHints = std::to_array<StepHint>({
    {BagScene::FetchBag, {176, 310}},
    {BagScene::OpenBag, {544, 320}, Vec2{486, 395}},
    {BagScene::FirstBook, {830, 178}},
    {BagScene::FirstBook + 1, {830, 178}},
    {BagScene::FirstBook + 2, {830, 178}},
    {BagScene::FirstPencil, {725, 82}},
    {BagScene::FirstPencil + 1, {613, 76}},
    {BagScene::FirstPencil + 2, {518, 66}},
    {BagScene::CloseBag, {430, 447}, flap},
    {BagScene::SendBack, {649, 260}, flap},
});

constexpr std::array openFiles{"2Bag_1.png", "2Bag_2.png", "2Bag_3.png", "2Bag_4.png"};
// Must leave room for the items' openZ: books at 6 to 8 fit between 5 and 10, pencils at 12 to 14
// between 11 and 15.
constexpr std::array openZ{5, 10, 11, 15};
constexpr std::array closedFiles{"Cmplt_Bag_1.png", "Cmplt_Bag_2.png", "Cmplt_Bag_3.png", "Cmplt_Bag_4.png"};
// The same for closedZ: books at 21 to 23 fit between 20 and 24, pencils at 25 to 27 between 24
// and 28.
constexpr std::array closedZ{20, 24, 28, 30};

constexpr SchoolGirl::Stance standing{.body = {568, 254},
                                      .hand = {568, 353},
                                      .waveHand = {667, 389},
                                      .dress = {568, 353},
                                      .face = {568, 505},
                                      .bagFront = {568, 421},
                                      .bagRear = {566, 417}};

}  // namespace

// Books lie between the first two layers of the bag, pencils between the next two.
const std::array<BagScene::Packed, 6> BagScene::packing{{
    {"Bag_Book1.png", 0.8, {714, 227}, -50, 33, {436, 527}, 35, {394, 327}, 6, 21, {544, 327}},
    {"Bag_Book2.png", 0.8, {746, 223}, -20, 32, {436, 527}, 35, {426, 323}, 7, 22, {576, 323}},
    {"Bag_Book3.png", 0.8, {772, 229}, -20, 31, {436, 527}, 10, {452, 329}, 8, 23, {602, 329}},
    {"Bag_Pencile_1.png", 0.6, {705, 132}, 90, 25, {302, 383}, 0, {288, 280}, 12, 25, {438, 280}},
    {"Bag_Pencile_2.png", 0.6, {607, 122}, 90, 26, {302, 383}, 0, {298, 262}, 13, 26, {448, 262}},
    {"Bag_Pencile_3.png", 0.6, {504, 110}, 90, 27, {302, 383}, 0, {312, 268}, 14, 27, {462, 268}},
}};

void BagScene::build() {
    buildRoom();
    buildBag();
    buildGirl();
    preload({HintHand::picture, "ByeBye_Hand_1.png", "baby_beg_Face_Lip3.png"});
}

void BagScene::buildRoom() {
    roomBg = addBackground("Eating_bg.png");
    flashOverlay = addBackground("Black_BG.png", 500);
    flashOverlay->setOpacity(0);
    babyBg = addBackground("Eating_bg.png");
    babyBg->setVisible(false);
    add("BagChair.png", {.at = P(154, 306), .scale = m, .z = 2});
    table = add("Table.png", {.at = P(566, 90), .scale = m, .z = 4});
}

void BagScene::buildBag() {
    for (size_t layer = 0; layer < openBag.size(); ++layer) {
        openBag.at(layer) =
            add(openFiles.at(layer), {.at = P(onTable), .scale = 0.8 * m, .z = openZ.at(layer), .hidden = true});
    }
    for (size_t layer = 0; layer < closedBag.size(); ++layer) {
        closedBag.at(layer) = add(closedFiles.at(layer), {.at = P(onChair), .scale = 0.3 * m, .z = closedZ.at(layer)});
    }
    for (size_t index = 0; index < packing.size(); ++index) {
        const Packed& item = packing.at(index);
        items.at(index) =
            add(item.file, {.at = P(item.home), .scale = item.scale * m, .z = item.z, .rotation = item.rotation});
    }
    // Waits hidden at the place and scale that the closed layers have after their slide, so the
    // swap in SendBack does not jump.
    fullBag = add("Cmplt_Bag_Full.png", {.at = P(slidRight), .scale = 0.8 * m, .z = 30, .hidden = true});
    dropZone = add("Dummy_1_1.png", {.at = P(flap), .scale = 2 * m, .z = 200, .opacity = 0});
    backZone = add("Dummy_1_1.png", {.at = P(offScreen), .scale = m, .z = 200, .opacity = 0});
    hintHand = HintHand(add("Hand1.png", {.at = P(246, 507), .scale = m, .z = 200, .rotation = -20, .hidden = true}));
    targetHand = HintHand(add(HintHand::picture, {.scale = 1.2 * m, .z = 20, .rotation = 45, .hidden = true}));
    targetHand.pointAt(P(709, 487), P(699, 487));
    // Comes last, as it is given the zone and both hands, which have to exist by then.
    drag.emplace(*this, backZone, hintHand.get(), targetHand.get());
}

void BagScene::buildGirl() {
    girl.emplace(*this, standing);
    girl->hand->setPicture("baby_beg_Hand_1.png");
    // The anchors lie near the upper inner corner of each arm's picture, so that the later sway
    // turns the arms about that point and not about their middle.
    leftArm = add("BagBaby_Left.png", {.at = P(514, 460), .scale = m, .z = 9, .anchor = {0.9, 0.75}, .hidden = true});
    rightArm = add("BagBaby_Right.png", {.at = P(619, 462), .scale = m, .z = 9, .anchor = {0.1, 0.75}, .hidden = true});
    girl->setVisible(false);
}

void BagScene::start() {
    step = FetchBag;
    // Input is opened by this call, together with the first hint.
    run(wait(1.5), call(&BagScene::HandMoveCall));
}

void BagScene::tapStart() {
    playSelect();
    // Keeps further taps out while things move; the HandMoveCall scheduled by the packing steps
    // opens input again.
    TouchEnable(false);
    hintHand.dismiss();
}

// Takes a span so that it serves the four bag layers and the six items alike.
void BagScene::setBagLayers(std::span<Sprite* const> layers, bool visible) {
    for (Sprite* layer : layers) layer->setVisible(visible);
}

void BagScene::touchOnTask() {
    if (step == FetchBag && touched(closedBag[0])) {
        tapStart();
        // The step moves on at the tap, but the bag needs 0.8 s to reach the table; HandMoveCall
        // follows after 1 s, when it has arrived, and lays the tap zone over it.
        step = OpenBag;
        for (Sprite* layer : closedBag) {
            layer->run(together(moveTo(0.8, P(onTable)), scaleTo(0.7, 0.8 * m)));
        }
        run(wait(1.0), call(&BagScene::HandMoveCall));
    } else if (step == OpenBag && touched(dropZone)) {
        tapStart();
        step = FirstBook;
        setBagLayers(openBag, true);
        setBagLayers(closedBag, false);
        run(wait(1.0), call(&BagScene::HandMoveCall));
    } else if (step >= FirstBook && step < CloseBag && touched(items.at(step - FirstBook))) {
        tapStart();
        liftItem(step - FirstBook);
    } else if (step == CloseBag && touched(dropZone)) {
        tapStart();
        step = Sliding;
        setBagLayers(closedBag, true);
        for (size_t layer = 0; layer < closedBag.size(); ++layer) closedBag.at(layer)->setZ(closedZ.at(layer));
        // The items still have their open values of 6 to 14, below the closed bag's rear layer at
        // 20, and would vanish behind it.
        for (size_t index = 0; index < items.size(); ++index) items.at(index)->setZ(packing.at(index).closedZ);
        setBagLayers(openBag, false);
        run(praise(), wait(0.5), call(&BagScene::HandMoveCall));
    } else if (step == SendBack && touched(closedBag[1])) {
        // Input stays on, but nothing is awaited until she stands in the room.
        playSelect();
        step = ViewChange;
        hintHand.dismiss();
        setBagLayers(closedBag, false);
        setBagLayers(items, false);
        // One picture takes over from the four layers and six items, so the bag can shrink, and
        // later be dragged, as a single sprite.
        fullBag->setVisible(true);
        fullBag->run(together(moveTo(0.8, P(onChair)), scaleTo(0.8, 0.3 * m)));
        run(wait(1.0), call(&BagScene::ShowBagScreen));
    } else if (drag->answers(fullBag, bagOnBack)) {
        drag->pick(fullBag, bagOnBack);
    }
}

void BagScene::HandMoveCall() {
    if (step == Sliding) {
        // Changed before the call below, which would otherwise take this branch again and slide
        // without end. The second call, 0.7 s later, finds the row for SendBack and shows its hint
        // after the 0.5 s slide.
        step = SendBack;
        TouchEnable(true);
        for (size_t index = 0; index < items.size(); ++index) {
            const Vec2 slid = packing.at(index).slid;
            items.at(index)->run(moveTo(0.5, P(slid)));
        }
        for (Sprite* layer : closedBag) layer->run(moveTo(0.5, P(slidRight)));
        run(wait(0.7), call(&BagScene::HandMoveCall));
        return;
    }
    const auto* const stepHint = std::ranges::find(stepHints, step, &StepHint::step);
    // Also reached when the bag is tapped before that second call: the step is then ViewChange,
    // and no late hint appears.
    if (stepHint == stepHints.end()) return;
    // Moves the invisible zone: over the bag on the table for OpenBag, and back to the flap for
    // CloseBag.
    if (stepHint->bagZone) dropZone->setPosition(P(stepHint->bagZone->x, stepHint->bagZone->y));
    const Vec2 hint = stepHint->hint;
    TouchEnable(true);
    hintHand.showAt(P(hint), P(hint.x - 10, hint.y + 10), 0.2);
}

void BagScene::liftItem(int index) {
    const Packed& item = packing.at(index);
    // The item keeps its table z on the way up, so it passes in front of the open bag; ChangOrder
    // lowers it only once it hangs above, after 1 s.
    items.at(index)->run(moveTo(0.8, P(item.lift)), rotateTo(0.2, item.turn), call(&BagScene::ChangOrder));
}

// The lifted item drops into the open bag, and the next one is pointed at.
void BagScene::ChangOrder() {
    if (step >= FirstBook && step < CloseBag) {
        const int index = step - FirstBook;
        const Packed& item = packing.at(index);
        // The index is taken before the step moves on. For the third pencil, step 6 gives item 5
        // and becomes 7, CloseBag, so the HandMoveCall below points at the flap.
        step += 1;
        // Puts the item behind the bag's front before it drops, so that it sinks into the bag and
        // not down its outside.
        items.at(index)->setZ(item.openZ);
        items.at(index)->run(moveTo(0.5, P(item.slot)), praise());
    }
    run(wait(1.0), call(&BagScene::HandMoveCall));
}

// A blink of black, and she stands in the room beside the chair with the packed bag.
void BagScene::ShowBagScreen() {
    TouchEnable(true);
    flashOverlay->run(fadeIn(0.5), wait(0.2), fadeOut(0.5));
    // At 0.6 s the black, full from 0.5 to 0.7 s, hides the exchange. The chair is not in the list
    // and stays.
    for (Sprite* leaving : {roomBg, table}) leaving->run(wait(0.6), hide());
    // The worn bag and the waving hand are left out; dragMoved and ByeByeAction show them.
    for (Sprite* coming : {babyBg, girl->body, girl->body1, girl->hand, girl->dress, girl->face}) {
        coming->run(wait(0.6), show());
    }
    girl->dressDummy->run(wait(0.6), show(), wait(1.0), call(&BagScene::ShowBagHand));
}

void BagScene::ShowBagHand() {
    // The step that bagOnBack awaits; until it is set, the bag on the chair is not ready to be
    // dragged.
    step = WearBag;
    TouchEnable(true);
    hintHand->setPicture(HintHand::picture);
    hintHand->setRotation(0);
    drag->hintAt(bagHint);
}

void BagScene::dragMoved(Vec2 point) {
    // Goes on only when follow returns true; until then each move ends here.
    if (!drag->follow(point)) return;
    TouchEnable(false);
    // The dragged picture gives way to two pieces, front and rear, so that the bag can lie around
    // her body.
    showAll({girl->wornBagFront, girl->wornBagRear});
    fullBag->setVisible(false);
    fullBag->setPosition(P(568, 421));
    letGo();
    run(wait(0.5), reward(P(568, 390)), call(&BagScene::BabyBagCmplt));
}

void BagScene::dragEnded(Vec2 /*point*/) {
    drag->putBack();
}

void BagScene::BabyBagCmplt() {
    TouchEnable(false);
    // Leaves WearBag, so the bag is no longer awaited during the closing motions.
    step = Locked;
    run(sound("cheer_star.mp3"), wait(0), call(&BagScene::BabyBagActionStart));
}

// She swings her arms and smiles with her bag on her back.
void BagScene::BabyBagActionStart() {
    // The two separate arms replace this picture; left visible, it would show her arms twice.
    // ByeByeAction swaps them back.
    girl->hand->setVisible(false);
    leftArm->setVisible(true);
    leftArm->run(sway(5, 0, 0.5));
    rightArm->setVisible(true);
    rightArm->run(sway(-5, 0, 0.5));
    girl->face->run(sway(2, -2, 1.0));
    girl->hairLeft->run(forever(rotateTo(0.5, 2), rotateTo(1.0, -2)));
    girl->hairRight->run(forever(rotateTo(0.5, -2), rotateTo(1.0, 2)));
    girl->lips->setPicture("baby_beg_Face_Lip3.png");
    run(wait(3.0), call(&BagScene::ByeByeAction));
}

void BagScene::ByeByeAction() {
    girl->hand->setVisible(true);
    // Set anew because the earlier picture holds both arms, and one of them is now drawn by
    // waveHand.
    girl->hand->setPicture("ByeBye_Hand_1.png");
    for (Sprite* arm : {leftArm, rightArm}) {
        arm->stopAllActions();
        arm->setVisible(false);
    }
    girl->waveHand->setVisible(true);
    girl->wave();
    runEndChain();
}

}  // namespace kiboo
