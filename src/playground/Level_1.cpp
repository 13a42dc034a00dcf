#include "playground/Level_1.h"

namespace kiboo {

void Level_1::build() {
    add("hichkoShadow1.png", {.at = P(532, 327), .scale = 0.86 * m, .z = 9});
    swingBaby =
        add<Skeleton>({"PSD BABy_S3wip.json", "PSD BABy_S3wip.atlas"}, {.at = P(573, 64), .scale = 0.86 * m, .z = 10});
    swingBaby->play("Idl");
    add("hichkoShadow2.png", {.at = P(532, 327), .scale = 0.86 * m, .z = 11});
    swingHitBox = add("DummyBaby.png", {.at = P(567, 325), .scale = m, .z = 200, .opacity = 0});
    hintHand = HintHand(add(HintHand::picture, {.at = P(246, 507), .scale = 1.2 * m, .z = 15, .hidden = true}));
}

void Level_1::start() {
    TouchEnable(true);
    step = Waiting;
    HandMoveCall();
}

void Level_1::HandMoveCall() {
    // It rests on the swing a moment before it bobs.
    if (step == Waiting) hintHand.showBetween(P(697, 357), P(697, 357), P(687, 347), 0.3);
}

void Level_1::touchOnGame() {
    if (step != Waiting || !touched(swingHitBox)) return;
    playSelect();
    step = Swinging;
    TouchEnable(false);
    hintHand.dismiss();
    swingBaby->stopAllActions();
    swingBaby->play("animation");
    CallSound("cheer_star.mp3");
    run(wait(5.0), call(&Level_1::HichkoTrue));
}

void Level_1::HichkoTrue() {
    NextShow();
    TouchEnable(true);
    step = Waiting;
    swingBaby->play("Idl");
    HandMoveCall();
}

}  // namespace kiboo
