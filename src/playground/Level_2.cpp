#include "playground/Level_2.h"

namespace kiboo {
namespace {

constexpr PartBaby::Stance atTheFoot{
    .body = {247, 208}, .head = {247, 357}, .leftArm = {206, 323}, .rightArm = {284, 327}, .scale = 0.6};

}  // namespace

void Level_2::build() {
    add("Use_Tool.png", {.at = P(568, 320), .scale = m, .z = 3});
    slideBaby = add<Skeleton>({"Swing_Baby_L.json", "Swing_Baby_L.atlas"},
                              {.at = P(480, 218), .scale = 0.85 * m, .z = 4, .hidden = true});
    slideBaby->play("Idl");
    // She wears her shoes at the foot of the slide, as she does on it and at the rope.
    baby.emplace(*this, atTheFoot, true);
    preload(PlaygroundBaby::pictures());
    slideTopHitBox = add("DummyBaby.png", {.at = P(480, 480), .scale = 0.4 * m, .z = 200, .opacity = 0});
    dragProxy = add("Dummy_1_1.png", {.at = P(offScreen), .scale = 2 * m, .z = 200, .opacity = 0});
    hintHand = HintHand(add("Hand1.png", {.at = P(246, 507), .scale = m, .z = 15, .rotation = -20, .hidden = true}));
}

void Level_2::start() {
    step = CarryUp;
    run(wait(1.5), call(&Level_2::HandMoveCall));
}

void Level_2::HandMoveCall() {
    if (step == CarryUp) {
        baby->restingPose();
        TouchEnable(true);
        // The hand hops from the girl up to the top of the slide.
        hintHand->stopAllActions();
        hintHand->setVisible(true);
        hintHand->setPosition(P(316, 321));
        hintHand->run(forever(show(), jumpTo(1.5, P(516, 389), 100), placeAt(P(316, 321))));
    } else if (step == SlideDown) {
        hintHand.showAt(P(564, 455), P(554, 465), 0.2);
    }
}

void Level_2::touchOnGame() {
    if (step == CarryUp && (touched(baby->face) || touched(baby->bodyLayer))) {
        carry.lift(dragProxy);
        hintHand.dismiss();
    } else if (step == SlideDown && touched(slideTopHitBox)) {
        playSelect();
        step = Sliding;
        TouchEnable(false);
        hintHand.dismiss();
        slideBaby->stopAllActions();
        slideBaby->play("animation");
        CallSound("cheer_star.mp3");
        run(wait(1.12), call(&Level_2::LasrPatiStop));
    }
}

void Level_2::onGestureMoved(const Touch& touch) {
    if (!carry.carrying()) return;
    baby->carry(touch.location);
    if (carry.follow(touch.location, *slideTopHitBox)) seatAtTop();
}

void Level_2::seatAtTop() {
    step = SlideDown;
    HandMoveCall();
    letGo();
    baby->setVisible(false);
    slideBaby->setVisible(true);
}

void Level_2::onGestureEnded(const Touch& /*touch*/) {
    if (!carry.carrying()) return;
    // Let go short of the top, she is back at the foot at once.
    HandMoveCall();
    letGo();
    baby->stand(atTheFoot);
}

void Level_2::letGo() {
    dragProxy->setPosition(P(offScreen));
    carry.letGo();
}

void Level_2::LasrPatiStop() {
    slideBaby->stopAllActions();
    slideBaby->play("IDL Doun");
    run(wait(0.5), call(&Level_2::ResetChar));
}

void Level_2::ResetChar() {
    slideBaby->stopAllActions();
    slideBaby->play("Idl");
    slideBaby->setVisible(false);
    baby->stand(atTheFoot);
    baby->setVisible(true);
    baby->cheeringPose();
    step = CarryUp;
    NextShow();
    run(wait(1.5), call(&Level_2::HandMoveCall));
}

}  // namespace kiboo
