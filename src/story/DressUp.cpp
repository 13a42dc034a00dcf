/*
 * Plays the dressing room as a chain of steps: a tap opens the cupboard, four items are carried in
 * turn, and a last tap shuts it. An item's code is also its step, so one number finds its table
 * row, its sprite and its drag. A finished step goes to Locked and queues a callback that sets the
 * next step and moves the hints. The hair is finished when the brush is let go, the other items as
 * soon as they meet the drop zone.
 */
#include "story/DressUp.h"

#include "common/Motions.h"

namespace kiboo {
namespace {

constexpr Vec2 cupboardZone{210, 460};
constexpr Vec2 doorZone{406, 559};
constexpr Vec2 cupboardReward{210, 459};

constexpr PartBaby::Stance standing{
    .body = {597, 258}, .head = {597, 509}, .leftArm = {542, 467}, .rightArm = {655, 469}};

}  // namespace

// The rows must stay in code order, because a row is found by code minus CombHair: PutOnShoes is
// 4, so 4 - 2 gives row 2. The shoes grow from 1 to 1.5 times m when lifted, while the dress and
// bag have a lift scale of 0 and keep their size.
const std::array<DressUp::Item, 4> DressUp::items{{
    {"Hair_tool.png", {CombHair, CombHair, {138, 339}, 2, 0.5, 10, 0.8, {597, 579}, {192, 397}}, {593, 533}},
    {"Dressup.png", {PutOnDress, PutOnDress, {260, 503}, 2, 1, 20, 0, {597, 385}, {336, 551}}, {593, 389}},
    {"Shose.png", {PutOnShoes, PutOnShoes, {252, 341}, 2, 1, 20, 1.5, {597, 100}, {296, 400}}, {593, 100}},
    {"Cmplt_Bag_Empty.png",
     {PutBagOnChair, PutBagOnChair, {136, 449}, 2, 0.2, 20, 0, {997, 329}, {198, 529}},
     {997, 329}},
}};

void DressUp::build() {
    buildRoom();
    buildHints();
    // After the chair, so that of two things at one depth she is drawn in front.
    baby.emplace(*this, standing);
    baby->sway();
    dropZone = Drag::addDropZone(*this, {3 * m, 2.5 * m});
    dropZone->setPosition(P(cupboardZone));
    drag.emplace(*this, dropZone, hintHand.get(), targetHand.get());
    preload({"Baby_dreeup_cubord1.png", "Baby_dreeup_cubord2.png", "Baby_dresup_Hair_1.png",
             "Baby_dresup_body_Dressup.png", "Baby_dresup_bodyWith_shose.png", "Baby_dresup_Lips2.png"});
}

void DressUp::buildRoom() {
    addBackground("Baby_dresup_BG.png");
    cupboard = add("Baby_dreeup_cubord1.png", {.at = P(214, 415), .scale = m, .z = 2});
    // They wait inside the shut cupboard.
    for (const int code : {PutOnShoes, PutBagOnChair, PutOnDress, CombHair}) {
        const Item& item = itemOf(code);
        const DragItem& values = item.values;
        itemSprites.at(code - CombHair) =
            add(item.file, {.at = P(values.home), .scale = values.homeScale * m, .z = values.homeZ, .hidden = true});
    }
}

void DressUp::buildHints() {
    hintHand = HintHand(add(HintHand::picture, {.scale = 1.2 * m, .z = 3, .hidden = true}));
    hintHand.pointAt(*this, {246, 507});
    targetHand = HintHand(add(HintHand::picture, {.scale = 1.2 * m, .z = 3, .rotation = 45, .hidden = true}));
    targetHand.pointAt(P(700, 600), P(690, 600));
    add("BagChair.png", {.at = P(1017, 300), .scale = m, .z = 4});
    bagGhost =
        add("Cmplt_Bag_Empty.png", {.at = P(995, 360), .scale = 0.3 * m, .z = 5, .opacity = 130, .hidden = true});
}

void DressUp::InstructionCallAfter() {
    // A call that comes while a step is open is ignored, so it cannot send the story back to the
    // cupboard.
    if (step != Locked) return;
    step = OpenCupboard;
    TouchEnable(true);
    hintHand->setVisible(true);
}

void DressUp::touchOnTask() {
    switch (step) {
        case OpenCupboard:
            if (touched(dropZone)) tapCupboard(true);
            break;
        case CloseCupboard:
            if (touched(dropZone)) tapCupboard(false);
            break;
        case CombHair:
        case PutOnDress:
        case PutOnShoes:
        case PutBagOnChair:
            if (drag->answers(spriteOf(step), itemOf(step).values)) pick(step);
            break;
        default: break;
    }
}

// The first tap opens the cupboard, the last one shuts it. Input stays on: only the back button can answer meanwhile.
void DressUp::tapCupboard(bool opening) {
    playSelect();
    // One zone serves both the cupboard taps and the drops. It stays parked until a pick moves it
    // to that item's drop point.
    drag->parkZone();
    step = Locked;
    hintHand.dismiss();
    const Vec2 reward = P(cupboardReward);
    if (opening) {
        baby->stopSway();
        for (Sprite* item : itemSprites) item->setVisible(true);
        cupboard->setPicture("Baby_dreeup_cubord2.png");
        run(wait(0.5), sparkle(reward), wait(2.0), call(&DressUp::KaskoTrue));
    } else {
        // The hair tool goes back home after use, while a drop hides the other three. Left
        // visible, it would be drawn over the shut cupboard.
        spriteOf(CombHair)->setVisible(false);
        cupboard->setPicture("Baby_dreeup_cubord1.png");
        run(wait(0.5), sparkle(reward), wait(1.0), call(&DressUp::DoorCloseCmplt));
    }
}

void DressUp::pick(int code) {
    drag->pick(spriteOf(code), itemOf(code).values);
    if (code == CombHair || code == PutOnDress) baby->eyes.close();
    if (code == PutBagOnChair) {
        bagGhost->setOpacity(130);
        bagGhost->setVisible(true);
    }
}

void DressUp::dragMoved(Vec2 point) {
    if (!drag->follow(point)) return;
    const Item& item = itemOf(dragItem);
    switch (dragItem) {
        case CombHair: combHair(); return;
        case PutOnDress:
            baby->putOnDress();
            drag->drop(item.reward, call(&DressUp::ShooseTrue));
            break;
        case PutOnShoes:
            baby->putOnShoes();
            drag->drop(item.reward, call(&DressUp::BagTrue));
            break;
        default:
            // The ghost turns solid and stays as the bag on the chair, since the drop hides the
            // carried one.
            bagGhost->setOpacity(255);
            drag->drop(item.reward, call(&DressUp::BagCmplt));
            break;
    }
}

// Her hair is done at the brush's first touch; she keeps holding it until she lets go.
void DressUp::combHair() {
    baby->styleHair();
    // Moves go on arriving while the brush touches her, so this lets the reward run only once.
    if (hairDone == 1) return;
    hairDone = 1;
    const Vec2 styled = itemOf(CombHair).reward;
    run(wait(0.5), reward(P(styled)));
}

void DressUp::dragEnded(Vec2 /*point*/) {
    // Read before putBack lets go of the item, because the checks below depend on what was held.
    const int released = dragItem;
    drag->putBack();
    if (released == CombHair || released == PutOnDress) baby->eyes.reopen();
    if (released == PutBagOnChair) bagGhost->setVisible(false);
    if (released == CombHair && hairDone == 1) {
        step = Locked;
        // putBack has just shown the hint at the brush again, so it is taken away once her hair is
        // done.
        hintHand.dismiss();
        run(wait(1.0), call(&DressUp::DressTrue));
    }
}

void DressUp::KaskoTrue() {
    step = CombHair;
    HandMoveCall();
}

void DressUp::DressTrue() {
    step = PutOnDress;
    HandMoveCall();
}

void DressUp::ShooseTrue() {
    step = PutOnShoes;
    HandMoveCall();
    // Picking up the dress shut her eyes. They open here after a drop on her, and in dragEnded
    // when the dress is let go elsewhere.
    baby->eyes.reopen();
    for (Sprite* part : {baby->hairFront, baby->face}) part->run(sway(2, -2, 1.0));
    baby->swingPigtails();
    baby->talk();
}

void DressUp::BagTrue() {
    step = PutBagOnChair;
    HandMoveCall();
}

// The hint at what is to be carried next, and the target hand where it goes, hidden until the pick.
void DressUp::HandMoveCall() {
    const auto aim = [this](Vec2 point, Degrees rotation) {
        targetHand->setZ(15);
        targetHand->setVisible(false);
        targetHand->setRotation(rotation);
        targetHand.pointAt(P(point), P(point.x - 10, point.y));
    };
    switch (step) {
        // At the lock of hair beside her face, over it, and low enough to be whole in a wide window.
        case CombHair: aim({754, 538}, 45); break;
        case PutOnDress: aim({717, 381}, 45); break;
        case PutOnShoes: aim({637, 118}, 0); break;
        case PutBagOnChair: aim({1085, 320}, 45); break;
        default: break;
    }
    // CloseCupboard has no item: its code 6 would ask for index 4 in a table of four, and at()
    // would throw. Its hint is therefore placed by hand.
    if (step == CloseCupboard) {
        // Over her raised arms and hair, which would otherwise hide it.
        hintHand->setZ(15);
        hintHand->setRotation(45);
        hintHand.pointAt(P(500, 580), P(490, 580));
        hintHand->setVisible(true);
    } else {
        drag->hintAt(itemOf(step).values.hintPoint);
    }
}

void DressUp::BagCmplt() {
    baby->cheer(5, 0.5, 1.0);
    baby->talk();
    run(sound("cheer_star.mp3"), wait(2.0), call(&DressUp::DoorClose));
}

void DressUp::DoorClose() {
    step = CloseCupboard;
    HandMoveCall();
    // The last pick left the zone at the chair, and touchOnTask tests this same zone for the
    // closing tap.
    dropZone->setPosition(P(doorZone));
}

void DressUp::DoorCloseCmplt() {
    runEndChain();
}

}  // namespace kiboo
