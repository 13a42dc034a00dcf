/*
 * Plays the ride to school as a chain of tasks and timed calls. A tap on the girl swaps her for
 * the passenger in the van, and a second later the road starts to scroll while van, wheels and
 * children move in place. When the road has arrived, everything stops, the hint hand returns and a
 * tap on the van's door swaps the two back. `step` is `Locked` between the two tasks, so taps
 * meant for them do nothing during the ride.
 */
#include "story/SchoolVan.h"

#include "common/Motions.h"
#include "common/Passengers.h"

namespace kiboo {
namespace {

constexpr Vec2 vanPoint{432, 375};

struct Wheel {
    const char* file;
    Vec2 point;
    int z;
};
// The van is drawn in layers: wheels at z 9 lie behind the body at 10, those at 14 lie over it but
// under the front at 15.
constexpr std::array<Wheel, 4> wheels{{
    {"T_First.png", {567, 212}, 14},
    {"T_First.png", {693, 262}, 9},
    {"T_Back.png", {216, 222}, 14},
    {"T_Back.png", {318, 250}, 9},
}};

constexpr SchoolGirl::Stance atRoadside{.body = {918, 254},
                                        .hand = {918, 353},
                                        .waveHand = {1017, 389},
                                        .dress = {918, 353},
                                        .face = {918, 505},
                                        .bagFront = {918, 421},
                                        .bagRear = {916, 417}};

/// In front of the school, small with distance; a tablet's window shows her higher.
constexpr SchoolGirl::Stance atSchool(double lift) {
    // Her parts keep their arrangement at half size: the hand is 99 above the body at the roadside
    // and 51 here. The same `lift` goes to each part, or she would come apart.
    return {.body = {918, 447 + lift},
            .hand = {918, 498 + lift},
            .waveHand = {967, 515 + lift},
            .dress = {918, 498 + lift},
            .face = {918, 575 + lift},
            .bagFront = {918, 531 + lift},
            .bagRear = {916, 529 + lift},
            .scale = 0.5};
}

}  // namespace

void SchoolVan::build() {
    roadBg = add("RoadBg.png", {.at = raw(1705, 320), .scale = stretched()});
    hintHand = HintHand(add(HintHand::picture, {.scale = 1.2 * m, .z = 20, .rotation = 45}));
    hintHand.pointAt(P(1100, 487), P(1090, 487));
    buildVan();
    girl.emplace(*this, atRoadside);
    fidget();
    // Unseen at opacity 0, it only marks the area where a tap lets her out.
    dropZone = add("Dummy_1_1.png", {.at = P(452, 413), .scale = {2 * m, 1.5 * m}, .z = 200, .opacity = 0});
    preload({"baby_beg_Face_Lip3.png"});
}

void SchoolVan::buildVan() {
    vanBody = add("SchoolBus.png", {.at = P(vanPoint), .scale = m, .z = 10});
    const Passengers seated(*vanBody);
    vanKids = seated.kids;
    babyInVan = seated.girl;
    babyInVan->setVisible(false);
    vanFront = add("SchoolBus2.png", {.at = P(vanPoint), .scale = m, .z = 15});
    for (size_t index = 0; index < wheels.size(); ++index) {
        const Wheel& wheel = wheels.at(index);
        vanWheels.at(index) = add(wheel.file, {.at = P(wheel.point), .scale = m, .z = wheel.z});
    }
}

void SchoolVan::fidget() const {
    girl->wave();
    girl->face->run(sway(2, -2, 1.0));
    girl->hairLeft->run(forever(rotateTo(0.5, 2), rotateTo(1.0, -2)));
    girl->hairRight->run(forever(rotateTo(0.5, -2), rotateTo(1.0, 2)));
}

void SchoolVan::InstructionCallAfter() {
    // Input opens here, since a scene with a banner is not unlocked by `InstructionCall`.
    if (step != Locked) return;
    step = Board;
    TouchEnable(true);
}

void SchoolVan::touchOnTask() {
    if (step == GetOut && touched(dropZone)) {
        // Input stays on: the back button still answers while she stands at school.
        playSelect();
        // With input still on, this is what keeps a second tap from starting the sequence again.
        // It then waits 2 s, sets `Finished`, gives the reward and leaves.
        step = Locked;
        hintHand.dismiss();
        babyInVan->setVisible(false);
        girl->setVisible(true);
        girl->lips->setPicture("baby_beg_Face_Lip3.png");
        girl->stand(atSchool(IsTabletSize() ? 100 : 0));
        fidget();
        run(sound("cheer_star.mp3"), wait(frame.endDelay), call(&SchoolVan::StopBabyAnim), reward(P(920, 509)),
            call(&SchoolVan::GoNextScreen));
    } else if (step == Board && touched(girl->body)) {
        acceptTap(hintHand);
        // Her motions end before she is hidden; `fidget` starts them afresh at school.
        for (Sprite* part : {girl->waveHand, girl->face, girl->hairLeft, girl->hairRight}) part->stopAllActions();
        run(sound("cheer_star.mp3"), wait(0), call(&SchoolVan::ShowInVan), reward(P(450, 409)));
    }
}

// She is on board, beside the other children.
void SchoolVan::ShowInVan() {
    babyInVan->setVisible(true);
    girl->setVisible(false);
    run(wait(1.0), call(&SchoolVan::BusRuning));
}

// The van shakes, its wheels turn and the children bob, while the street rolls by from home to school.
void SchoolVan::BusRuning() {
    drive = audio().playStoppable("SchoolVan.mp3");
    for (Sprite* part : {vanBody, vanFront}) {
        part->setPosition(P(vanPoint));
        part->run(bob(P(vanPoint), P(vanPoint.x, vanPoint.y + 3), 0.15));
    }
    for (Sprite* kid : vanKids) kid->run(pulse(0.95, 1.0, 0.5));
    babyInVan->run(pulse(1.2, 1.3, 0.5));
    for (Sprite* wheel : vanWheels) wheel->run(forever(rotateBy(2.1, 360)));
    // The road's arrival alone ends the ride: 2274 units in 7.5 s, about 303 a second. The other
    // motions have no end of their own, so `BusStop` must stop them.
    roadBg->run(moveTo(7.5, raw(-569, 320)), call(&SchoolVan::BusStop));
}

void SchoolVan::BusStop() {
    // The drive's sound is far longer than the drive: it dies away as the van stops.
    audio().stopEffect(drive, 0.3);
    // `step` stays `Locked` for another second, until `HandMoveCall`, so until then a tap on the
    // door has no effect.
    TouchEnable(true);
    for (Sprite* part : {vanFront, vanBody, babyInVan}) part->stopAllActions();
    for (Sprite* part : vanKids) part->stopAllActions();
    for (Sprite* part : vanWheels) part->stopAllActions();
    run(wait(1.0), call(&SchoolVan::HandMoveCall));
}

// The hint points at the van's door.
void SchoolVan::HandMoveCall() {
    step = GetOut;
    const Vec2 door = P(528, 419);
    // The tap that put her on board dismissed this same hand, so it has to be shown again.
    hintHand->setVisible(true);
    hintHand->setRotation(45);
    hintHand.pointAt(door, P(518, 419));
}

void SchoolVan::StopBabyAnim() {
    step = Finished;
}

}  // namespace kiboo
