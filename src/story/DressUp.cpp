#include "story/DressUp.h"

#include "common/Motions.h"

namespace kiboo {
namespace {

constexpr Vec2 cupboardZone{210, 460};
constexpr Vec2 doorZone{406, 559};
/// Far outside every window, where nothing meets the zone.
constexpr Vec2 parked{2000, 2000};
constexpr Vec2 cupboardReward{210, 459};

constexpr PartBaby::Stance standing{
    .body = {597, 258}, .head = {597, 509}, .leftArm = {542, 467}, .rightArm = {655, 469}};

}  // namespace

const std::array<DressUp::Item, 4> DressUp::items{{
    {"Hair_tool.png", CombHair, {138, 339}, 0.5, 10, 0.8, {597, 579}, {192, 397}, {593, 533}},
    {"Dressup.png", PutOnDress, {260, 503}, 1, 20, 0, {597, 385}, {336, 551}, {593, 389}},
    {"Shose.png", PutOnShoes, {252, 341}, 1, 20, 1.5, {597, 100}, {296, 400}, {593, 100}},
    {"Cmplt_Bag_Empty.png", PutBagOnChair, {136, 449}, 0.2, 20, 0, {997, 329}, {198, 529}, {997, 329}},
}};

DressUp::DressUp() : StoryScene({.tabletOffsetY = 80, .banner = "Baby is Waiting For Ready..."}) {}

void DressUp::build() {
    buildRoom();
    baby.emplace(*this, standing);
    baby->sway();
    buildHints();
    dropZone = add("Dummy_1_1.png",
                   {.at = P(cupboardZone.x, cupboardZone.y), .scale = {3 * m, 2.5 * m}, .z = 200, .opacity = 0});
    preload({"Baby_dreeup_cubord2.png", "Baby_dresup_Hair_1.png", "Baby_dresup_body_Dressup.png",
             "Baby_dresup_bodyWith_shose.png", "Baby_dresup_Lips2.png"});
}

void DressUp::buildRoom() {
    addBackground("Baby_dresup_BG.png");
    cupboard = add("Baby_dreeup_cubord1.png", {.at = P(214, 415), .scale = m, .z = 2});
    // They wait inside the shut cupboard.
    for (const int index : {2, 3, 1, 0}) {
        const Item& item = items.at(index);
        itemSprites.at(index) =
            add(item.file, {.at = P(item.home.x, item.home.y), .scale = item.homeScale * m, .z = 2, .hidden = true});
    }
}

void DressUp::buildHints() {
    hintHand = add("Hand.png", {.at = P(246, 507), .scale = 1.2 * m, .z = 3, .hidden = true});
    hintHand->run(bob(P(236, 497), P(246, 507)));
    targetHand = add("Hand.png", {.at = P(700, 600), .scale = 1.2 * m, .z = 3, .rotation = 45, .hidden = true});
    targetHand->run(bob(P(690, 600), P(700, 600)));
    add("BagChair.png", {.at = P(1017, 300), .scale = m, .z = 4});
    bagGhost =
        add("Cmplt_Bag_Empty.png", {.at = P(995, 360), .scale = 0.3 * m, .z = 5, .opacity = 130, .hidden = true});
}

void DressUp::start() {
    InstructionCall();
    InterfaceJNI::BannerHide();
}

void DressUp::InstructionCallAfter() {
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
            if (const Item& item = items.at(step - CombHair); touched(spriteOf(item))) pick(item);
            break;
        default: break;
    }
}

// Both taps of the cupboard: the first opens it, the last shuts it.
void DressUp::tapCupboard(bool opening) {
    playSelect();
    dropZone->setPosition(P(parked.x, parked.y));
    step = Locked;
    dismiss(hintHand);
    const Vec2 reward = P(cupboardReward.x, cupboardReward.y);
    if (opening) {
        baby->stopSway();
        for (Sprite* item : itemSprites) item->setVisible(true);
        cupboard->setPicture("Baby_dreeup_cubord2.png");
        run(wait(0.5), sparkle(reward), wait(2.0), call(&DressUp::KaskoTrue));
    } else {
        itemSprites.front()->setVisible(false);
        cupboard->setPicture("Baby_dreeup_cubord1.png");
        run(wait(0.5), sparkle(reward), wait(1.0), call(&DressUp::DoorCloseCmplt));
    }
}

Sprite* DressUp::spriteOf(const Item& item) const {
    return itemSprites.at(item.step - CombHair);
}

const DressUp::Item* DressUp::dragged() const {
    if (dragItem < CombHair || dragItem > PutBagOnChair) return nullptr;
    return &items.at(dragItem - CombHair);
}

void DressUp::pick(const Item& item) {
    playSelect();
    dropZone->setPosition(P(item.dropPoint.x, item.dropPoint.y));
    dragItem = item.step;
    dismiss(hintHand);
    targetHand->setVisible(true);
    if (item.step == CombHair || item.step == PutOnDress) baby->shutEyes();
    if (item.step == PutBagOnChair) {
        bagGhost->setOpacity(130);
        bagGhost->setVisible(true);
    }
    Sprite* sprite = spriteOf(item);
    sprite->setZ(item.liftZ);
    if (item.liftScale > 0) sprite->run(scaleTo(0.2, item.liftScale * m));
}

void DressUp::onTouchesMoved(Touches touches) {
    const Item* item = dragged();
    if (!item) return;
    Sprite* sprite = spriteOf(*item);
    sprite->setPosition(touches.front().location);
    if (sprite->meets(*dropZone)) drop(*item);
}

void DressUp::drop(const Item& item) {
    targetHand->setVisible(false);
    const Vec2 reward = P(item.reward.x, item.reward.y);
    if (item.step == CombHair) {
        // She keeps the brush in hand until she lets go; her hair is done at the first touch.
        baby->styleHair();
        if (hairDone == 0) {
            hairDone = 1;
            run(wait(0.5), burst(reward, "star2.plist"), sound("particle.mp3"), praise());
        }
        return;
    }
    dragItem = 0;
    step = Locked;
    spriteOf(item)->setVisible(false);
    Action next = call(&DressUp::BagCmplt);
    switch (item.step) {
        case PutOnDress:
            baby->putOnDress();
            next = call(&DressUp::ShooseTrue);
            break;
        case PutOnShoes:
            baby->putOnShoes();
            next = call(&DressUp::BagTrue);
            break;
        default: bagGhost->setOpacity(255); break;
    }
    run(wait(0.5), sparkle(reward), praise(), wait(1.0), next);
}

void DressUp::onTouchesEnded(Touches /*touches*/) {
    if (const Item* item = dragged()) putBack(*item);
}

void DressUp::putBack(const Item& item) {
    dragItem = 0;
    Sprite* sprite = spriteOf(item);
    sprite->setZ(2);
    if (item.liftScale > 0) sprite->run(scaleTo(0.2, item.homeScale * m));
    sprite->setPosition(P(item.home.x, item.home.y));
    targetHand->setVisible(false);
    if (item.step == CombHair || item.step == PutOnDress) baby->openEyes();
    if (item.step == PutBagOnChair) bagGhost->setVisible(false);

    hintHand->stopAllActions();
    if (item.step == CombHair && hairDone == 1) {
        step = Locked;
        hintHand->setVisible(false);
        run(wait(1.0), call(&DressUp::DressTrue));
        return;
    }
    const Vec2 hint = P(item.hint.x, item.hint.y);
    hintHand->setPosition(hint);
    hintHand->run(forever(show(), moveTo(0.5, hint - Vec2{10, 10} * m), moveTo(0.5, hint)));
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
    baby->openEyes();
    for (Sprite* part : {baby->hairFront, baby->face}) part->run(sway(2, -2, 1.0));
    baby->swingPigtails();
    baby->talk();
}

void DressUp::BagTrue() {
    step = PutBagOnChair;
    HandMoveCall();
}

// The hint at what is to be carried, and the target hand where it goes, hidden until the pick.
void DressUp::HandMoveCall() {
    struct Target {
        Vec2 point;
        Degrees rotation;
    };
    const auto aimTarget = [this](Target target) {
        const Vec2 point = P(target.point.x, target.point.y);
        targetHand->stopAllActions();
        targetHand->setZ(15);
        targetHand->setVisible(false);
        targetHand->setRotation(target.rotation);
        targetHand->setPosition(point);
        targetHand->run(bob(point - Vec2{10 * m, 0}, point));
    };
    hintHand->stopAllActions();
    switch (step) {
        case PutOnDress: aimTarget({{717, 381}, 45}); break;
        case PutOnShoes: aimTarget({{637, 118}, 0}); break;
        case PutBagOnChair: aimTarget({{1085, 320}, 45}); break;
        default: break;
    }
    if (step == CloseCupboard) {
        const Vec2 door = P(500, 580);
        hintHand->setVisible(true);
        hintHand->setRotation(45);
        hintHand->setPosition(door);
        hintHand->run(bob(door - Vec2{10 * m, 0}, door));
        return;
    }
    const Vec2 hint = P(items.at(step - CombHair).hint.x, items.at(step - CombHair).hint.y);
    hintHand->setPosition(hint);
    hintHand->run(forever(show(), moveTo(0.5, hint - Vec2{10, 10} * m), moveTo(0.5, hint)));
}

void DressUp::BagCmplt() {
    baby->cheer(5, 0.5, 1.0);
    baby->talk();
    run(sound("cheer_star.mp3"), wait(2.0), call(&DressUp::DoorClose));
}

void DressUp::DoorClose() {
    step = CloseCupboard;
    HandMoveCall();
    dropZone->setPosition(P(doorZone.x, doorZone.y));
}

void DressUp::DoorCloseCmplt() {
    runEndChain(0);
}

void DressUp::GoNextScreen() {
    SceneManager::OnBreakfast();
    InterfaceJNI::BannerShow_Footer();
}

}  // namespace kiboo
