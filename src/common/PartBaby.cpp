/*
 * Assembles the baby from layered pictures and changes her by swapping, hiding or moving them.
 * `stand` places the layers; the pigtails, eyes and lips are children of the face and follow it.
 * Dressing swaps a layer's picture, while swaying and cheering are endless motions that `stopSway`
 * and `rest` end.
 */
#include "common/PartBaby.h"

#include "common/Motions.h"

namespace kiboo {
namespace {

// Face and front hair turn about the same low point, near the neck, so they tilt as one.
constexpr Vec2 headAnchor{0.5, 0.1};

}  // namespace

PartBaby::PartBaby(SceneTemplate& scene, const Stance& stance)
    : shoeLayer(scene.add("Baby_dresup_bodyWithout_shose.png", {.z = 5})),
      bodyLayer(scene.add("Baby_dresup_body1.png", {.z = 5})),
      armsLayer(scene.add("Baby_dresup_Hand_1.png", {.z = 6})),
      waveLeftArm(scene.add("Dress_LeftHand.png", {.z = 6, .anchor = {0.85, 0.75}, .hidden = true})),
      waveRightArm(scene.add("Dress_RightHand.png", {.z = 6, .anchor = {0.15, 0.75}, .hidden = true})),
      clothesLayer(scene.add("Baby_dresup_body_Towal.png", {.z = 6})),
      face(scene.add("Baby_dresup_Face.png", {.z = 8, .anchor = headAnchor})),
      hairBack(scene.add("Baby_dresup_Hair_2_1.png", {.z = 4, .anchor = {0.5, 0.3}})),
      hairFront(scene.add("Baby_dresup_Hair_2.png", {.z = 9, .anchor = headAnchor})),
      pigtailLeft(
          face->add("Baby_dresup_Hair_Left.png", {.at = {10, 35}, .z = -1, .anchor = {0.6, 0.7}, .hidden = true})),
      pigtailRight(
          face->add("Baby_dresup_Hair_Right.png", {.at = {95, 35}, .z = -1, .anchor = {0.4, 0.7}, .hidden = true})),
      eyes{.open = face->add("Baby_dresup_Eye_open.png", {.at = {54, 65}}),
           .shut = face->add("Baby_dresup_Eye_Close.png", {.at = {54, 65}, .hidden = true})},
      lips(face->add("Baby_dresup_Lips1.png", {.at = {54, 65}})),
      space(scene) {
    // The layers were added without a position, and get place and scale only here.
    stand(stance);
    // Open for 8 x 0.2 = 1.6 s, then shut for 0.2 s. The blink changes this sprite's picture, not
    // its visibility.
    eyes.open->run(blink("Baby_dresup_Eye_open.png", 8, "Baby_dresup_Eye_Close.png"));
}

void PartBaby::stand(const Stance& stance) {
    const auto put = [&](Sprite* part, Vec2 point) {
        part->setPosition(space.GetPositionMinCompress(point));
        // A stance scale of 0.8 with `m` at 0.5 gives 0.4.
        part->setScale(stance.scale * space.m);
    };
    for (Sprite* part : {shoeLayer, bodyLayer, armsLayer, clothesLayer}) put(part, stance.body);
    for (Sprite* part : {face, hairBack, hairFront}) put(part, stance.head);
    put(waveLeftArm, stance.leftArm);
    put(waveRightArm, stance.rightArm);
}

void PartBaby::styleHair() {
    hairBack->setVisible(false);
    hairFront->setPicture("Baby_dresup_Hair_1.png");
    showAll({pigtailLeft, pigtailRight});
}

void PartBaby::putOnDress() {
    clothesLayer->setPicture("Baby_dresup_body_Dressup.png");
}

void PartBaby::putOnShoes() {
    shoeLayer->setPicture("Baby_dresup_bodyWith_shose.png");
}

void PartBaby::sway() {
    // Equal motions started together keep the head in one piece. The `kiboo::` is needed because
    // this method hides the free function of the same name.
    for (Sprite* part : {face, hairBack, hairFront}) part->run(kiboo::sway(2, -2, 1.0));
}

void PartBaby::stopSway() {
    for (Sprite* part : {face, hairBack, hairFront}) {
        part->stopAllActions();
        // Stopping alone would leave the head tilted at whatever angle it had reached.
        part->setRotation(0);
    }
}

void PartBaby::swingPigtails() {
    for (Sprite* pigtail : {pigtailLeft, pigtailRight}) pigtail->run(kiboo::sway(-4, 4, 1.0));
}

// Ten frames of 0.2 s hold the second lips for 2 s, and the last frame brings the first ones back.
void PartBaby::talk() {
    std::vector<std::string> frames(10, "Baby_dresup_Lips2.png");
    frames.emplace_back("Baby_dresup_Lips1.png");
    lips->run(animate(0.2, frames));
}

void PartBaby::cheer(Degrees angle, Seconds out, Seconds back) {
    armsLayer->setVisible(false);
    showAll({waveLeftArm, waveRightArm});
    // The arms mirror each other: with an angle of 20 the left goes to -20 while the right goes to
    // 20, and then they swap.
    waveLeftArm->run(forever(rotateTo(out, -angle), rotateTo(back, angle)));
    waveRightArm->run(forever(rotateTo(out, angle), rotateTo(back, -angle)));
}

// The waving arms keep their last angle while hidden, and the next `cheer` turns them on from
// there.
void PartBaby::rest() {
    armsLayer->setVisible(true);
    for (Sprite* arm : {waveLeftArm, waveRightArm}) {
        arm->stopAllActions();
        arm->setVisible(false);
    }
}

}  // namespace kiboo
