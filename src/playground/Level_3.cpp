#include "playground/Level_3.h"

namespace kiboo {
namespace {

constexpr PartBaby::Stance standing{
    .body = {567, 278}, .head = {567, 489}, .leftArm = {512, 447}, .rightArm = {625, 449}, .scale = 0.85};

const std::vector<std::string> skipFrames{"RopeAnima_1.png", "RopeAnima_2.png", "RopeAnima_3.png", "RopeAnima_4.png",
                                          "RopeAnima_5.png", "RopeAnima_6.png", "RopeAnima_7.png"};

}  // namespace

void Level_3::build() {
    baby.emplace(*this, standing, true);
    preload(PlaygroundBaby::pictures());
    preload(skipFrames);
    ropeFigure = add("Rope_idl.png", {.at = P(568, 320), .scale = m, .z = 10, .hidden = true});
    ropeEyes = add("Rope_idl_eye2.png", {.at = P(568, 320), .scale = m, .z = 11, .hidden = true});
    // She blinks once in 1.8 s, also while the eyes are hidden.
    std::vector<std::string> blink(5, "Rope_idl_eye2.png");
    blink.emplace_back("Rope_idl_eye1.png");
    ropeEyes->run(forever(animate(0.3, blink)));
    ropeHitBox = add("DummyBaby.png", {.at = P(568, 385), .scale = m, .z = 200, .opacity = 0});
    hintHand = HintHand(add("Hand1.png", {.at = P(246, 507), .scale = m, .z = 200, .rotation = -20, .hidden = true}));
}

void Level_3::start() {
    step = TakeRope;
    run(wait(1.5), call(&Level_3::HandMoveCall));
}

void Level_3::HandMoveCall() {
    if (step != TakeRope && step != Skip) return;
    if (step == TakeRope) baby->restingPose();
    TouchEnable(true);
    hintHand.showAt(P(697, 393), P(687, 403), 0.2);
}

void Level_3::touchOnGame() {
    if (!touched(ropeHitBox) || (step != TakeRope && step != Skip)) return;
    playSelect();
    TouchEnable(false);
    hintHand.dismiss();
    if (step == TakeRope) {
        showAll({ropeFigure, ropeEyes});
        baby->setVisible(false);
        step = Skip;
        run(wait(1.0), call(&Level_3::HandMoveCall));
        return;
    }
    ropeEyes->setVisible(false);
    ropeFigure->run(forever(animate(0.1, skipFrames)));
    CallSound("cheer_star.mp3");
    step = Skipping;
    run(wait(1.8), call(&Level_3::RopeStop));
}

void Level_3::RopeStop() {
    NextShow();
    ropeFigure->stopAllActions();
    ropeFigure->setVisible(true);
    ropeFigure->setPicture("Rope_idl.png");
    ropeEyes->setVisible(true);
    step = Skip;
    run(wait(0.5), call(&Level_3::HandMoveCall));
}

}  // namespace kiboo
