/*
 * Runs a bathroom scene as a chain of timed stages that the player moves on by tapping. `step`
 * names the sprite that counts at the moment, and touchOnTask ignores taps on anything else. An
 * accepted tap starts actions that end by calling the next stage, which sets `step`, places the
 * hint hand and has touch switched back on. Apart from the water particles, the sprites are made
 * up front in build(), so the stages mostly show, hide, move or repicture them. Several action
 * chains run side by side and meet only through matching wait times, so a changed duration usually
 * needs its partners changed too.
 */
#include "story/ToiletScene.h"

namespace kiboo {

void ToiletScene::build() {
    buildBathroom();
    buildToilet();
    buildFace();
    buildBasin();
    hintHand = HintHand(add(HintHand::picture, {.at = P(720, 579), .scale = m * 1.3, .z = 205, .hidden = true}));
    // These pictures and the particle file come into use mid-scene, through setPicture, the
    // humming animation and the running water. Loading them here keeps that work out of the moment
    // of the tap.
    preload({"SwitchOn.png", "SwitchOn1.png", "Baby_Lips2.png", "Baby_Lips3.png", "Water_nul2.png",
             "Eatting_babyFace_Eat_Lips1.png", "particle_Ganddi.plist",
             // and what comes back
             "Baby_Lips.png", "Water_nul1.png", "Eatting_babyFace_Eat_Lips2.png"});
}

void ToiletScene::buildBathroom() {
    addBackground("BG_Toilat.png");
    // At 500 it lies above the other layers set in this scene, the hint hand's 205 included. It
    // stays fully transparent until fadeOver runs it.
    fadeLayer = addBackground("Black_BG.png", 500);
    fadeLayer->setOpacity(0);
    lightSwitch = add("SwitchOff.png", {.at = P(162, 569), .scale = m, .z = 10});
    switchCloseUp = add("SwitchOff1.png", {.at = P(583, 471), .scale = m, .z = 10});
    // Mirror, seat, baby, lips and shadow use layers 2 to 4, below the darkness at 6, while both
    // switch sprites sit at 10 and stay visible in the dark.
    mirror = add("ToiletMirror.png", {.at = P(394, 489), .scale = m, .z = 2});
    // Until the light is on, it covers everything below the switch.
    darkness = addBackground("BG_Back.png", 6);
    standingBaby = add("Bed_Baby2_1.png", {.at = P(268, 350), .scale = m, .z = 3});
    standingBaby->run(blink("Bed_Baby2.png", 8, "Bed_Baby2_1.png"));
    standingLips = add("Bed_Baby2_1_lip1.png", {.at = P(268, 350), .scale = m, .z = 4});
    standingShadow = add("Bed_Baby2_Shadow.png", {.at = P(242, 170), .scale = m, .z = 2});
}

void ToiletScene::buildToilet() {
    toiletSeat = add("ToiltSeat.png", {.at = P(821, 284), .scale = m, .z = 2});
    toiletBaby = add("Baby_Toilat1.png", {.at = P(821, 331), .scale = m, .z = 3, .hidden = true});
    toiletEyes = add("Baby_Eye1.png", {.at = P(821, 331), .scale = m, .z = 4, .hidden = true});
    toiletEyes->run(blink("Baby_Eye1.png", 8, "Baby_Eye2.png"));
    toiletLips = add("Baby_Lips.png", {.at = P(821, 331), .scale = m, .z = 4, .hidden = true});
    // The hand soap waits beyond the right edge.
    soapBottle = add("Tool_Sampoo2.png", {.at = Q(1500, 292), .scale = m, .z = 123, .rotation = -45, .flipped = true});
    // The starting point matches the placeAt in tapSoapBottle, which sends the foam back here on
    // each pass.
    soapFoam = add("bath_bubble_main.png",
                   {.at = Q(605, 280), .scale = {m * 0.8, m * 0.5}, .z = 125, .rotation = 20, .hidden = true});
}

// The close-up at the basin: her face sways gently, her hair swings and she blinks.
void ToiletScene::buildFace() {
    // The anchor near the bottom edge makes the face tilt from the chin instead of spinning about
    // its middle. Mouth, eyes and hair are children placed in the face's own coordinates, so they
    // follow the sway.
    face = add("Eatting_babyFace.png", {.at = Q(579, 441), .scale = m, .z = 21, .anchor = {0.5, 0.1}, .hidden = true});
    face->run(sway(2, -2, 1.0));
    face->add("Eatting_Hair_Left.png", {.at = {15, 50}, .z = -1, .anchor = {0.6, 0.75}})
        ->run(forever(rotateTo(0.5, 2), rotateTo(1.0, -2)));
    face->add("Eatting_Hair_Right.png", {.at = {140, 50}, .z = -1, .anchor = {0.4, 0.75}})
        ->run(forever(rotateTo(0.5, -2), rotateTo(1.0, 2)));
    face->add("Eatting_babyFace_eye_open.png", {.at = {77, 91}})
        ->run(blink("Eatting_babyFace_eye_open.png", 9, "Eatting_babyFace_eye_close.png"));
    mouth = face->add("Eatting_babyFace_Eat_Lips2.png", {.at = {77, 91}});
    // The face at 21 is sandwiched between the body at 20 and this overlay at 22.
    bodyOverlay = add("G_Dummy_Baby_Body.png", {.at = Q(579, 226), .scale = m, .z = 22, .hidden = true});
    body = add("G_Baby_Body.png", {.at = Q(579, 226), .scale = m, .z = 20, .hidden = true});
}

void ToiletScene::buildBasin() {
    // Two pairs of hands share the basin: this soapy pair for lathering and a rinsing pair for the
    // running water. The foam hangs on the hand that lies on top, left (53) when soapy and right
    // (53) when rinsing, and turns with it.
    soapyLeftHand =
        add("G_Hand_1.png", {.at = Q(456, 256), .scale = m, .z = 53, .anchor = {0.2, 0.85}, .hidden = true});
    soapyLeftFoam = soapyLeftHand->add("HandFine.png", {.at = {170, 45}, .scale = 0.8, .opacity = 0});
    soapyRightHand =
        add("G_Hand_2.png", {.at = Q(695, 262), .scale = m, .z = 52, .anchor = {0.8, 0.85}, .hidden = true});
    rinsingLeftHand =
        add("G_Hand_11.png", {.at = Q(456, 256), .scale = m, .z = 52, .anchor = {0.2, 0.85}, .hidden = true});
    rinsingRightHand =
        add("G_Hand_22.png", {.at = Q(701, 260), .scale = m, .z = 53, .anchor = {0.8, 0.85}, .hidden = true});
    // Starts at full opacity, unlike the soapy foam, but stays unseen while its parent hand is
    // hidden.
    rinsingRightFoam = rinsingRightHand->add("HandFine.png", {.at = {50, 45}, .scale = 0.8});
    // Uses P instead of Q because the counter drops by 80 on a tablet, not by 40.
    counter =
        add("Penel1.png", {.at = P(568, IsTabletSize() ? 40 : 120), .scale = stretched(), .z = 50, .hidden = true});
    basin = add("Water_Tub.png", {.at = Q(568, 145), .scale = m * 0.9, .z = 51, .hidden = true});
    tap = add("G_Nal.png", {.at = Q(504, 174), .scale = m * 0.9, .z = 59, .hidden = true});
    tapHandle = add("Water_nul1.png", {.at = Q(466, 134), .scale = m * 0.9, .z = 60, .hidden = true});
}

void ToiletScene::hintAt(Vec2 point, Vec2 away) {
    hintHand.pointAt(point, away);
    hintHand->setVisible(true);
}

void ToiletScene::fadeOver(std::initializer_list<Sprite*> going, std::initializer_list<Sprite*> coming) {
    // The screen is fully black from 0.5 to 0.7 seconds, so the swap at 0.6 falls in the middle of
    // it. Change these times together, or the swap will show.
    fadeLayer->run(fadeIn(0.5), wait(0.2), fadeOut(0.5));
    for (Sprite* sprite : going) sprite->run(wait(0.6), hide());
    for (Sprite* sprite : coming) sprite->run(wait(0.6), show());
}

void ToiletScene::InstructionCallAfter() {
    step = Switch;
    hintAt(P(720, 579), P(710, 569));
}

void ToiletScene::touchOnTask() {
    // `step` keeps its old value after a tap until the next stage sets it, so touch has to stay
    // off in between, or a second tap would start the same transition again.
    auto* const awaited = [this] {
        switch (step) {
            case Switch: return switchCloseUp;
            case StandingBaby: return standingBaby;
            case ToiletBaby: return toiletBaby;
            case Mirror: return mirror;
            case SoapBottle: return soapBottle;
            case WaterOn:
            case WaterOff: return tapHandle;
            // The cast gives this return the same type as the others, which the lambda's deduced
            // return type requires.
            default: return static_cast<Sprite*>(nullptr);
        }
    }();
    if (!awaited || !touched(awaited)) return;
    switch (step) {
        case Switch: tapSwitch(); break;
        case StandingBaby:
            acceptTap(hintHand);
            run(wait(0), call(&ToiletScene::ScreenChang));
            break;
        case ToiletBaby:
            acceptTap(hintHand);
            // The humming loop would otherwise go on replacing the closed mouth set on the next
            // line.
            toiletLips->stopAllActions();
            toiletLips->setPicture("Baby_Lips.png");
            run(wait(0), call(&ToiletScene::ScreenChangAfterToilet));
            break;
        case Mirror:
            acceptTap(hintHand);
            run(wait(0), call(&ToiletScene::ShowWashBasinScreen));
            break;
        case SoapBottle: tapSoapBottle(); break;
        case WaterOn: turnWaterOn(); break;
        case WaterOff: turnWaterOff(); break;
        default: break;
    }
}

// The light goes on.
void ToiletScene::tapSwitch() {
    acceptTap(hintHand);
    switchCloseUp->setPicture("SwitchOn1.png");
    lightSwitch->setPicture("SwitchOn.png");
    hideAll({darkness, switchCloseUp});
    run(wait(1.0), call(&ToiletScene::BabyTouchTrue));
}

void ToiletScene::BabyTouchTrue() {
    step = StandingBaby;
    TouchEnable(true);
    hintAt(P(390, 493), P(380, 483));
}

// She sits on the toilet for ten seconds, humming.
void ToiletScene::ScreenChang() {
    fadeOver({standingBaby, standingLips, standingShadow}, {toiletBaby, toiletEyes});
    std::vector<std::string> humming(5, "Baby_Lips.png");
    humming.insert(humming.end(), 2, "Baby_Lips3.png");
    humming.insert(humming.end(), 5, "Baby_Lips.png");
    humming.insert(humming.end(), 2, "Baby_Lips2.png");
    toiletLips->run(forever(animate(0.5, humming)));
    // Runs beside the endless humming loop on the same sprite. The 0.6 matches the swap in
    // fadeOver, so the next stage comes 10.6 seconds after the tap is handled.
    toiletLips->run(wait(0.6), show(), wait(10.0), call(&ToiletScene::ShowNextBtn), touchOn());
}

void ToiletScene::ShowNextBtn() {
    step = ToiletBaby;
    hintAt(P(955, 469), P(945, 459));
}

void ToiletScene::ScreenChangAfterToilet() {
    fadeOver({toiletBaby, toiletEyes, toiletLips}, {standingBaby, standingLips});
    // The shadow is left out of the fadeOver list because its own chain shows it at the same 0.6
    // seconds and then carries on to the next stage. ShowWashBasinScreen does the same with
    // soapyRightHand.
    standingShadow->run(wait(0.6), show(), wait(1.0), call(&ToiletScene::WashBasinTrue), touchOn());
}

void ToiletScene::WashBasinTrue() {
    step = Mirror;
    hintAt(P(520, 487), P(510, 477));
}

void ToiletScene::ShowWashBasinScreen() {
    fadeOver({standingBaby, standingLips, standingShadow, lightSwitch, mirror, toiletSeat},
             {counter, basin, tap, tapHandle, body, face, bodyOverlay, soapyLeftHand});
    soapyRightHand->run(wait(0.6), show(), wait(1.0), call(&ToiletScene::ShowBottol));
}

// The soap bottle slides in over her hands.
void ToiletScene::ShowBottol() {
    step = SoapBottle;
    hintHand.pointAt(Q(668, 373), Q(658, 363));
    // The hand waits out the bottle's one-second slide, so it appears as the bottle arrives and
    // touch comes on.
    hintHand->run(wait(1.0), show());
    soapBottle->run(moveTo(1.0, Q(668, 272)), touchOn());
}

// Five clicks of the pump; foam runs from the bottle onto her hands.
void ToiletScene::tapSoapBottle() {
    acceptTap(hintHand);
    run(repeat(5, sequence(sound("Click.mp3"), wait(0.3))));
    soapBottle->run(scaleTo(0.1, m * 0.9), scaleTo(0.1, m));
    // show() comes last, so the first 0.4-second pass is unseen and the foam appears from the
    // second pass on, until HideBottol dismisses it.
    soapFoam->run(forever(placeAt(Q(605, 280)), moveTo(0.4, Q(581, 222)), show()));
    // The fifth click starts at 4 x 0.3 = 1.2 seconds, just before the bottle leaves at 1.3.
    run(wait(1.3), call(&ToiletScene::HideBottol));
}

// The bottle goes; the hands rub and the lather grows.
void ToiletScene::HideBottol() {
    dismiss(soapFoam);
    // Slide and wait add up to 3.5 seconds, which leaves the 2.5-second lather fade time to finish
    // before the tap can be touched.
    soapBottle->run(moveTo(1.0, Q(1500, 272)), wait(2.5), call(&ToiletScene::ShowNalHand), touchOn());
    soapyLeftHand->run(forever(rotateTo(0.3, -5), rotateTo(0.3, 0)));
    soapyRightHand->run(forever(rotateTo(0.3, 5), rotateTo(0.3, 0)));
    soapyLeftFoam->run(fadeIn(2.5));
}

void ToiletScene::ShowNalHand() {
    step = WaterOn;
    hintAt(Q(522, 204), Q(512, 194));
}

// Water runs from the tap into the basin, and rinses the lather off her hands.
void ToiletScene::turnWaterOn() {
    acceptTap(hintHand);
    tapHandle->setPicture("Water_nul2.png");
    runningWater.start("Shower.mp3");
    run(wait(2.5), call(&ToiletScene::ChangeHandAnim));
    // Timed from the tap: at 2.5 seconds ChangeHandAnim swaps in the rinsing hands with full foam,
    // matching the lather just hidden, and the foam is gone at 5.0, when HandStop runs.
    rinsingRightFoam->run(wait(2.5), fadeOut(2.5));
    // Layer 55 puts the water in front of the hands (52 and 53) and behind the tap (59). The
    // pointer is kept so that turnWaterOff can remove it.
    particle =
        add<ParticleSystem>("particle_Ganddi.plist", {.at = Q(566, 230), .scale = m * 0.4, .z = 55, .rotation = -10});
    run(repeat(8, sequence(sound("Mask.mp3"), wait(0.5))));
    run(wait(5.0), call(&ToiletScene::HandStop));
}

void ToiletScene::ChangeHandAnim() {
    for (Sprite* hand : {soapyLeftHand, soapyRightHand}) dismiss(hand);
    showAll({rinsingLeftHand, rinsingRightHand});
    rinsingLeftHand->run(forever(rotateTo(0.3, -5), rotateTo(0.3, 0)));
    rinsingRightHand->run(forever(rotateTo(0.3, 5), rotateTo(0.3, 0)));
}

// Clean hands: she smiles, and the tap can be turned off.
void ToiletScene::HandStop() {
    TouchEnable(true);
    mouth->setPicture("Eatting_babyFace_Eat_Lips1.png");
    step = WaterOff;
    // The hands stay at whatever angle the rubbing had reached.
    rinsingLeftHand->stopAllActions();
    rinsingRightHand->stopAllActions();
    hintAt(Q(522, 204), Q(512, 194));
}

// The tap closes, the water stops, and everyone cheers.
void ToiletScene::turnWaterOff() {
    acceptTap(hintHand);
    mouth->setPicture("Eatting_babyFace_Eat_Lips2.png");
    tapHandle->setPicture("Water_nul1.png");
    CallSound("cheer_star.mp3");
    run(wait(1.0), Celebration(windowCentre()));
    runningWater.stop();
    // `particle` is set by now, because WaterOff is only reached through turnWaterOn. It is
    // cleared after removal so that no stale pointer remains.
    particle->removeFromParent();
    particle = nullptr;
    leaveSoon();
}

}  // namespace kiboo
