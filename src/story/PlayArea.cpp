/*
 * Leads the child through brushing, tongue cleaning, a drink and gargle, soaping and drying, as
 * one chain of steps driven by touches and timers. A touch looks up the step in `tasks` and runs
 * its answer; while something is carried, its code finds the handlers for moves and release in
 * `carried`. Between stages the step is usually Locked, which matches no task, until a delayed
 * callback opens the next. The rubbing tools move one shared hit box, and four rubs tell when
 * teeth, tongue and face are done. Each stage leaves pictures, depths and hints as the next
 * expects them, so their order matters.
 */
#include "story/PlayArea.h"

#include <algorithm>

#include "story/RubRules.h"

namespace kiboo {
namespace {

/// Each bubble grows from nothing at its point while it sinks 10 units in so many seconds, and starts again.
struct Bubble {
    Vec2 point;
    Seconds period;
};
// The order matters beyond the looks: build() takes bubbles 0 and 1 as leads by index, and
// `growsInPlace` names another by index.
constexpr std::array<Bubble, 8> bubbles{{
    {{569, 487}, 1.0},
    {{534, 435}, 0.75},
    {{613, 435}, 0.9},
    {{502, 410}, 0.7},
    {{630, 395}, 0.8},
    {{540, 379}, 1.0},
    {{567, 370}, 0.85},
    {{605, 385}, 0.7},
}};
// The index of the bubble at {502, 410}. Its move starts and ends at the same point, so only its
// growth shows.
constexpr size_t growsInPlace = 3;

/// Where the brush and the tongue cleaner stand in their holder.
constexpr Vec2 brushInStand{985, 246};
constexpr Vec2 cleanerInStand{1033, 262};

/// The tongue cleaner's loop, from its middle: the cleaner is carried by it, so that it is where the finger is.
constexpr Vec2 cleanerLoop{0, 60};

}  // namespace

void PlayArea::build() {
    addBackground("BG_Brushtime.png");
    add("Tub_2.png", {.at = raw(94, 353), .scale = m});
    add("Tub_1.png", {.at = raw(1035, 286), .scale = m});
    buildGirl();
    buildBasin();
    buildTools();
    buildDrink();
    buildHints();
    buildBubbles();
    buildHitBoxes();

    // The rubs are given sprites and hint hands made by the build calls above, so they can only be
    // set up after them.
    teethRub.emplace(*this, rubs::brushing, std::vector<RubZone>{{teethBox, teethOverlay, {}, P(568, 395)}},
                     mouthHint.get());
    tongueRub.emplace(*this, rubs::brushing, std::vector<RubZone>{{tongueOverlay, tongueOverlay, {}, P(568, 395)}},
                      mouthHint.get());
    // Bubble 1 leads the soaping and bubble 0 the drying; the others follow the lead.
    const std::vector<Node*> soapFollowers{foamBubbles[0], foamBubbles[2], foamBubbles[3], foamBubbles[4],
                                           foamBubbles[5], foamBubbles[6], foamBubbles[7]};
    const std::vector<Node*> dryFollowers(foamBubbles.begin() + 1, foamBubbles.end());
    showerRub.emplace(*this, rubs::showering,
                      std::vector<RubZone>{{babyFace, foamBubbles[1], soapFollowers, P(569, 423)}}, faceHint.get());
    towelRub.emplace(*this, rubs::drying, std::vector<RubZone>{{babyFace, foamBubbles[0], dryFollowers, P(569, 423)}},
                     faceHint.get());

    preload({"Toothpaste2.png", "Brush_2.png", "Water_nul2.png", "Baby_Teeth1.png", "Baby_Teeth2.png",
             "Baby_Teeth4.png", "Baby_Teeth5.png", "Baby_Teeth6.png", "Sawer_2.png",
             // and what comes back
             "Brush_1.png", "Water_nul1.png", "Baby_Teeth3.png", "Toothpaste1.png", "Sawer_1.png"});
    scheduleOnce(0, call(&PlayArea::Start_BabyAnim));
}

// Her face in close-up, behind the basin.
void PlayArea::buildGirl() {
    // The anchor near the lower edge makes the sway turn her head about its base and not about its
    // middle. Hair, eyes and mouth are children, placed in the face's own coordinates, so they
    // turn with it.
    babyFace = add("Baby_Face_1.png", {.at = P(568, 377), .scale = m, .z = 4, .anchor = {0.5, 0.1}});
    hairLeft = babyFace->add("Baby_Face_back_hairLeft.png", {.at = {21, 75}, .z = -2, .anchor = {0.6, 0.7}});
    hairRight = babyFace->add("Baby_Face_back_hairRight.png", {.at = {230, 75}, .z = -2, .anchor = {0.4, 0.7}});
    eyes.open = babyFace->add("Baby_Eye_01.png", {.at = {125, 155}, .z = 6});
    eyes.open->run(blink("Baby_Eye_01.png", 8, "Baby_Eye_02.png"));
    eyes.shut = babyFace->add("Baby_Eye_02.png", {.at = {125, 155}, .z = 7, .hidden = true});
    mouth = babyFace->add("Baby_Teeth3.png", {.at = {125, 155}});
    // The body lies behind the face at z 3 and its front piece before it at z 5. Both have the
    // same place and scale, so whatever moves or scales one must do the same to the other.
    babyBody = add("Baby_body.png", {.at = P(568, 134), .scale = m, .z = 3});
    babyBodyFront = add("DummyBaby_body.png", {.at = P(568, 134), .scale = m, .z = 5});
    // The foam is shown by moving it to her teeth and hidden by moving it off screen. The shower's
    // spray is handled in the same way.
    foamParticle = add<ParticleSystem>("Tooth2.plist", {.at = P(offScreen), .scale = m, .z = 100});
    // Three drops of water at her mouth, for the gargle.
    constexpr std::array<std::pair<double, Degrees>, 3> blobs{{{568, 0}, {565, 15}, {571, -15}}};
    for (size_t blob = 0; blob < blobs.size(); ++blob) {
        gargleBlobs[blob] = add("bath_bubble_main.png", {.at = P(blobs[blob].first, 390),
                                                         .scale = m * 0.3,
                                                         .z = 150,
                                                         .rotation = blobs[blob].second,
                                                         .hidden = true});
    }
    shower = add("Sawer_1.png", {.at = offLeft(365), .scale = m, .z = 15, .anchor = {0.4, 0.75}});
    shower->run(pulse(m * 1.1, m, 0.5));
    showerParticle = add<ParticleSystem>("Shawer.plist", {.at = P(offScreen), .scale = m, .z = 14});
    towel = add("Towal1.png", {.at = offLeft(400), .scale = m, .z = 15});
    towel->run(pulse(m * 0.9, m, 0.5));
}

void PlayArea::buildBasin() {
    // On a window taller than 4:3 the counter grows no taller beside her than on a 4:3 one, so that it leaves her
    // collar and the top of her dress in sight.
    add("Penel1.png", {.at = P(568, 120), .scale = {designScaleX, designScaleYWithin4by3}, .z = 50});
    add("Water_Tub.png", {.at = P(568, 145), .scale = m * 0.9, .z = 51});
    // The water changes pictures from the start, unseen. Opening and closing the tap only shows
    // and hides it.
    waterStream = add("Water_nul3.png", {.at = P(558, 150), .scale = m * 0.9, .z = 58, .opacity = 175, .hidden = true});
    waterStream->run(forever(animate(0.2, {"Water_nul4.png", "Water_nul3.png"})));
    tapBody = add("Water_nul.png", {.at = P(498, 156), .scale = m * 0.9, .z = 59});
    tapHandle = add("Water_nul1.png", {.at = P(466, 134), .scale = m * 0.9, .z = 60});
}

void PlayArea::buildTools() {
    // The holder has a back at z 51 and a front at z 55, with the tools at 52 between them so that
    // they look set into it. A tool that comes home must get z 52 again.
    standBack = add("Brush_stand1.png", {.at = P(1010, 190), .scale = m, .z = 51});
    toothBrush = add("Brush_1.png", {.at = P(brushInStand), .scale = m * 0.4, .z = 52, .rotation = 65});
    // As a child of the brush, the paste goes wherever the brush goes. It stays at opacity 0 until
    // the tube has been carried to the brush.
    brushPaste = toothBrush->add("Brush_3.png", {.at = {60, 90}, .z = 6, .opacity = 0, .flipped = true});
    tongueCleaner = add("Brush_4.png", {.at = P(cleanerInStand), .scale = m, .z = 52});
    standFront = add("Brush_stand2.png", {.at = P(1010, 190), .scale = m, .z = 55});
    toothPaste =
        add("Toothpaste1.png", {.at = P(245, 210), .scale = m * 0.5, .z = 51, .anchor = {0.5, 0.9}, .rotation = 65});
}

void PlayArea::buildDrink() {
    // The glass waits 600 units to the right of its place at x 1010 and slides in once the brush
    // set has gone.
    glass = add("Water_glass1.png", {.at = P(1610, 190), .scale = m * 1.3, .z = 55});
    // This sprite is never seen. It exists to run the repeating drinking sound, which ends when
    // the sprite is removed.
    drinkTicker = add("Water_glass1.png", {.at = P(1610, 190), .scale = 0, .z = 55, .hidden = true});
    glassAtMouth = add("Water_glass4.png", {.at = P(567, 353), .scale = m * 1.3, .z = 132, .hidden = true});
    glassWater = glassAtMouth->add("Water_glass3.png", {.at = {35, 50}});
}

// Each hint bobs where it stands from the start, and is only shown and hidden.
void PlayArea::buildHints() {
    mouthHint = HintHand::standing(*this, {625, 460}, m, 15);
    faceHint = HintHand::standing(*this, {725, 560}, m, 16);
    tapHint = HintHand::standing(*this, {506, 200}, m, 61);
    cleanerHint = HintHand::standing(*this, {1093, 393}, m, 15);
    glassHint = HintHand::standing(*this, {1060, 307}, m, 15);
    glassMouthHint = HintHand::standing(*this, {655, 435}, m, 60);
    pasteHint = HintHand::standing(*this, {264, 282}, m, 51);
    brushHint = HintHand::standing(*this, {989, 389}, m, 15);
    basinHint = HintHand::standing(*this, {580, 284}, m, 51);
    pasteDragHint = HintHand(add(HintHand::picture, {.scale = m, .z = 15, .hidden = true}));
    pasteDragHint.pointAt(P(450, 325), P(400, 325));
}

void PlayArea::buildBubbles() {
    for (size_t index = 0; index < bubbles.size(); ++index) {
        const auto [point, period] = bubbles[index];
        const Vec2 sunk = index == growsInPlace ? point : point - Vec2{0, 10};
        Sprite* bubble = add("bath_bubble_main.png", {.at = P(point), .scale = m * 0.35, .z = 14, .opacity = 0});
        // The two loops have the same period and their resets take no time, so place and size
        // start again together. Bubble 0 sinks from y 487 to 477 in one second while it grows from
        // nothing to 0.35 times m.
        bubble->run(forever(placeAt(P(point)), moveTo(period, P(sunk))));
        bubble->run(forever(scaleTo(0, 0), scaleTo(period, m * 0.35)));
        foamBubbles[index] = bubble;
    }
}

// Invisible boxes: what a tool is tested by, and what it must meet.
void PlayArea::buildHitBoxes() {
    const Scale wide{2 * m, 1.5 * m};
    toolHit = add("Dummy_1_1.png", {.at = raw(offScreen), .scale = wide, .z = 200, .opacity = 0});
    pasteZone = add("Dummy_1_1.png", {.at = P(386, 252), .scale = wide, .z = 200, .opacity = 0});
    teethBox = add("Dummy_1_1.png", {.at = P(568, 400), .scale = {1.5 * m, 0.8 * m}, .z = 200, .opacity = 0});
    tongueOverlay = add("Teeth_fineDummy.png", {.at = P(568, 403), .scale = wide, .z = 200, .opacity = 0});
    teethOverlay = add("Teeth_fine.png", {.at = P(568, 400), .scale = m * 0.8, .z = 51, .opacity = 0});
}

void PlayArea::InstructionCallAfter() {
    step = BrushToTap;
    brushHint->setVisible(true);
}

// She sways a little and breathes while she waits.
void PlayArea::Start_BabyAnim() {
    // Stopping first clears the loops of an earlier start, so a second call does not run two sways
    // on one sprite.
    Stop_BabyAnim();
    babyFace->run(sway(-1, 1, 1.0));
    hairLeft->run(sway(2, -2, 1.0));
    hairRight->run(sway(2, -2, 1.0));
    for (Sprite* part : {babyBody, babyBodyFront}) {
        // One breath takes five seconds: three at rest, one shrinking by a hundredth and one
        // growing back.
        part->run(forever(wait(3.0), scaleTo(1.0, m * 0.99), scaleTo(1.0, m)));
    }
}

void PlayArea::Stop_BabyAnim() {
    // A sway can be stopped at any angle, so the rotation is set straight by hand, as the scale is
    // below.
    for (Sprite* part : {babyFace, hairLeft, hairRight}) {
        part->stopAllActions();
        part->setRotation(0);
    }
    for (Sprite* part : {babyBody, babyBodyFront}) {
        part->stopAllActions();
        part->setScale(m);
    }
}

// A pick only says what the finger carries; what it is carried onto decides.
const std::array<PlayArea::Task, 12> PlayArea::tasks{{
    {BrushToTap, &PlayArea::toothBrush, &PlayArea::pickBrush},
    {OpenPaste, &PlayArea::toothPaste, &PlayArea::openPaste},
    {PasteOnBrush, &PlayArea::toothPaste, &PlayArea::pickPaste},
    {Brushing, &PlayArea::toothBrush, &PlayArea::pickBrushForTeeth},
    {RinseBrush, &PlayArea::tapHandle, &PlayArea::rinseBrush},
    {CloseTapOnBrush, &PlayArea::tapHandle, &PlayArea::brushTapOff},
    {TongueCleaning, &PlayArea::tongueCleaner, &PlayArea::pickCleaner},
    {RinseCleaner, &PlayArea::tapHandle, &PlayArea::rinseCleaner},
    {CloseTapOnCleaner, &PlayArea::tapHandle, &PlayArea::cleanerTapOff},
    {Glass, &PlayArea::glass, &PlayArea::pickGlass},
    {Shower, &PlayArea::shower, &PlayArea::pickShower},
    {Towel, &PlayArea::towel, &PlayArea::pickTowel},
}};

// The first handler gets each finger move, the second the release. The toothbrush has two codes
// because the same sprite is first carried to the basin and later rubbed on the teeth, with
// different endings.
const std::array<PlayArea::Carried, 7> PlayArea::carried{{
    {CarriedBrush, &PlayArea::carryBrush, &PlayArea::brushBack},
    {CarriedPaste, &PlayArea::carryPaste, &PlayArea::pasteBack},
    {BrushingBrush, &PlayArea::brushTeeth, &PlayArea::releaseBrush},
    {CarriedCleaner, &PlayArea::cleanTongue, &PlayArea::releaseCleaner},
    {CarriedGlass, &PlayArea::carryGlass, &PlayArea::releaseGlass},
    {CarriedShower, &PlayArea::soapFace, &PlayArea::releaseShower},
    {CarriedTowel, &PlayArea::dryFace, &PlayArea::releaseTowel},
}};

void PlayArea::touchOnTask() {
    // A step has at most one row, so only the sprite that row names can answer. Locked and Gargle
    // have none, and a touch then does nothing. The tap handle is in four rows, and the step
    // decides whether it opens or closes the water, and for which tool.
    const auto* const task = std::ranges::find(tasks, step, &Task::step);
    if (task != tasks.end() && touched(this->*task->awaited)) (this->*task->answer)();
}

void PlayArea::moveToolHit(Vec2 point, Vec2 offset) {
    // The offset is in design units and is scaled by m, so the box keeps to the same part of the
    // tool at each window size. With m at 2, an offset of {-115, 3} moves it by {-230, 6}.
    toolHit->setPosition(point + offset * m);
}

const PlayArea::Carried* PlayArea::carriedNow() const {
    const auto* const item = std::ranges::find(carried, dragItem, &Carried::code);
    // Null means that no known item is being carried, and the callers then ignore the move or
    // release.
    return item == carried.end() ? nullptr : item;
}

void PlayArea::dragMoved(Vec2 point) {
    if (const Carried* item = carriedNow()) (this->*item->moved)(point);
}

void PlayArea::dragEnded(Vec2 /*point*/) {
    if (const Carried* item = carriedNow()) (this->*item->released)();
}

// ---- The brush goes to the basin.

void PlayArea::pickBrush() {
    lift(CarriedBrush, toothBrush);
    basinHint->setVisible(true);
    brushHint->setVisible(false);
    toothBrush->setZ(60);
    toothBrush->run(scaleTo(0.2, m * 0.7));
    toothBrush->run(rotateTo(0.2, 0));
}

void PlayArea::carryBrush(Vec2 point) {
    if (!carry.follow(point, *tapBody)) return;
    // The carry ends on contact with the tap, without waiting for the finger to lift, and the
    // brush is then set at its exact place by the basin.
    letGo();
    step = Locked;
    basinHint->setVisible(false);
    toothBrush->setPosition(P(550, 245));
    run(reward(P(544, 230)));
    scheduleOnce(1.0, call(&PlayArea::ColgateTure));
}

// Dropped elsewhere, the brush flies back up and down into its stand.
void PlayArea::brushBack() {
    letGo();
    basinHint->setVisible(false);
    // Input is off for the flight of 0.6 seconds, so the brush cannot be caught on its way. The
    // last action of the flight turns it on again.
    TouchEnable(false);
    brushHint->setVisible(true);
    // The scaling and turning begun by the pick may still be running and would work against the
    // ones started below.
    toothBrush->stopAllActions();
    toothBrush->setZ(52);
    toothBrush->run(scaleTo(0.1, m * 0.4));
    toothBrush->run(rotateTo(0.2, 65));
    toothBrush->run(intoStand(brushInStand), touchOn());
}

void PlayArea::ColgateTure() {
    step = OpenPaste;
    pasteHint->setVisible(true);
    basinHint->setVisible(false);
}

// ---- Paste on the brush.

// The tube turns over and comes to the basin, open.
void PlayArea::openPaste() {
    playSelect();
    TouchEnable(false);
    pasteHint->setVisible(false);
    toothPaste->setZ(60);
    toothPaste->run(scaleTo(1.0, m * 0.6));
    toothPaste->run(rotateTo(1.0, -130));
    toothPaste->run(moveTo(1.0, P(490, 350)), touchOn());
    pasteDragHint->setVisible(true);
    // The step can change before the tube arrives, because input is off until its move of one
    // second ends.
    step = PasteOnBrush;
}

void PlayArea::pickPaste() {
    lift(CarriedPaste, toothPaste);
    toothPaste->setPicture("Toothpaste2.png");
}

// Over the bristles it squeezes out a line of paste, then closes and goes home.
void PlayArea::carryPaste(Vec2 point) {
    carry.follow(point);
    moveToolHit(point, {0, 0});
    // The shared box at the finger is tested here, not the picture of the tube.
    if (!toolHit->meets(*pasteZone)) return;
    letGo();
    step = Locked;
    pasteDragHint->setVisible(false);
    brushPaste->run(fadeIn(0.5));
    // The tube slides 38 units to the right, from 382 to 420, in the same half second in which the
    // paste fades in.
    toothPaste->setPosition(P(382, 288));
    TouchEnable(false);
    // ColgateReset starts the tube's way home while this sequence goes on waiting. Counted from
    // the drop, the tube leaves at 0.5 seconds, is home at 1.5, and the Brushing step opens at
    // 2.5. Until then the step is Locked, even if input is on already.
    toothPaste->run(moveTo(0.5, P(420, 288)), wait(0), call(&PlayArea::ColgateReset), wait(1.0), reward(P(390, 270)),
                    touchOn());
}

// Let go short of the brush, it jumps back to where it was held open.
void PlayArea::pasteBack() {
    toothPaste->setScale(m * 0.6);
    toothPaste->setRotation(-130);
    // This is the place where openPaste brought the tube, and the scale and angle above are also
    // the ones it ended with.
    carry.putBack(P(490, 350));
    letGo();
}

void PlayArea::ColgateReset() {
    toothPaste->setPicture("Toothpaste1.png");
    toothPaste->setZ(51);
    toothPaste->run(scaleTo(1.0, m * 0.5));
    toothPaste->run(rotateTo(1.0, 65));
    toothPaste->run(moveTo(1.0, P(245, 210)), wait(1.0), call(&PlayArea::BrushToolTrue));
}

void PlayArea::BrushToolTrue() {
    step = Brushing;
    basinHint->setVisible(true);
    mouth->setPicture("Baby_Teeth1.png");
}

// ---- Brushing the teeth.

void PlayArea::pickBrushForTeeth() {
    lift(BrushingBrush, toothBrush);
    mouthHint->setVisible(true);
    basinHint->setVisible(false);
    // The separate paste is hidden while the brush shows Brush_2.png. A release before the teeth
    // are done brings back both the first picture and the paste.
    brushPaste->setVisible(false);
    toothBrush->run(scaleTo(0.2, m * 0.5));
    toothBrush->setPicture("Brush_2.png");
    // The box for the teeth is fixed in the scene and does not turn with her face, so she must
    // hold still while she is brushed.
    scheduleOnce(0, call(&PlayArea::Stop_BabyAnim));
    // The hit box takes the same scale as the box on her teeth, smaller than the one used for the
    // paste.
    toolHit->setScale({1.5 * m, 0.8 * m});
}

// Foam builds on her teeth while the bristles are on them.
void PlayArea::brushTeeth(Vec2 point) {
    carry.follow(point);
    // The box sits 115 units left of the finger and 3 above it, away from the middle of the brush.
    moveToolHit(point, {-115, 3});
    // The state before and after the rub is compared so that the mouth changes once, on the move
    // that finishes the teeth, and not on each later one.
    const bool wasDone = teethRub->isDone();
    const bool onTeeth = teethRub->rub(*toolHit);
    if (!wasDone && teethRub->isDone()) mouth->setPicture("Baby_Teeth2.png");
    foamParticle->setPosition(onTeeth ? P(565, 395) : P(offScreen));
}

void PlayArea::releaseBrush() {
    mouthHint->setVisible(false);
    toothBrush->setPicture("Brush_1.png");
    if (teethRub->isDone()) {
        step = Locked;
        hideAll({brushPaste, basinHint.get()});
        scheduleOnce(0, call(&PlayArea::Stop_BabyAnim));
        // At z 55 the brush is in front of the basin at 51 and behind the water at 58, so the
        // stream runs over it.
        toothBrush->setZ(55);
        toothBrush->run(scaleTo(0.2, m * 0.5));
        toothBrush->setPosition(P(670, 158));
        scheduleOnce(0.5, call(&PlayArea::WaterStart));
    } else {
        toothBrush->run(scaleTo(0.2, m * 0.7));
        // Unfinished, the brush returns to where carryBrush left it by the basin, and the step
        // stays Brushing, so it can be picked again.
        carry.putBack(P(550, 245));
        showAll({brushPaste, basinHint.get()});
        scheduleOnce(0, call(&PlayArea::Start_BabyAnim));
    }
    teethRub->stop();
    letGo();
}

// The foam goes from her teeth.
void PlayArea::WaterStart() {
    TouchEnable(false);
    teethOverlay->run(fadeOut(2.0));
    foamParticle->setPosition(P(offScreen));
    // brushTeeth moves this foam on each finger move, so the Brushing step must not be opened
    // again after this.
    foamParticle->removeFromParent();
    foamParticle = nullptr;
    // The wait covers the fade of 2.0 seconds and leaves 0.6 more before the tap can be used.
    run(wait(2.6), call(&PlayArea::LipsChange));
}

void PlayArea::LipsChange() {
    TouchEnable(true);
    step = RinseBrush;
    tapHint->setVisible(true);
    mouth->setPicture("Baby_Teeth3.png");
}

// It rises from wherever it is to above its place in the holder, and drops in.
Action PlayArea::intoStand(Vec2 place) {
    // The flight takes 0.6 seconds. The brush, for example, goes to {985, 350} and then straight
    // down to {985, 246}. It is returned as one action so that callers can chain what follows the
    // landing.
    return sequence(moveTo(0.2, P(place.x, 350)), wait(0.2), moveTo(0.2, P(place)));
}

// ---- Rinsing under the tap, for the brush and then the cleaner.

void PlayArea::openTap(Sprite* rinsed, std::pair<Degrees, Degrees> rocking, void (PlayArea::*then)()) {
    playSelect();
    // The handle does not answer while Locked, so the water runs for three seconds before `then`
    // opens the step that lets it be closed.
    step = Locked;
    rinsed->run(sway(rocking.first, rocking.second, 0.2));
    tapHandle->setPicture("Water_nul2.png");
    tapHint->setVisible(false);
    waterStream->setVisible(true);
    scheduleOnce(3.0, call(then));
    runningWater.start("Shower.mp3");
}

void PlayArea::rinseBrush() {
    openTap(toothBrush, {-2, 2}, &PlayArea::WaterStop);
}

void PlayArea::brushTapOff() {
    closeTap(toothBrush, &PlayArea::BrushCmplt);
}

void PlayArea::WaterStop() {
    step = CloseTapOnBrush;
    tapHint->setVisible(true);
}

void PlayArea::closeTap(Sprite* rinsed, void (PlayArea::*then)()) {
    playSelect();
    runningWater.stop();
    step = Locked;
    // The rocking has no end of its own and would work against the turn that takes the tool back
    // to its stand.
    rinsed->stopAllActions();
    tapHandle->setPicture("Water_nul1.png");
    hideAll({tapHint.get(), waterStream});
    run(sparkle(P(629, 162)));
    scheduleOnce(1.0, call(then));
}

// The clean brush goes home into its stand.
void PlayArea::BrushCmplt() {
    TouchEnable(false);
    toothBrush->setZ(52);
    toothBrush->run(scaleTo(0.1, m * 0.4));
    toothBrush->run(rotateTo(0.2, 65));
    // UliyuTrue sets the step and shows the hint before input comes on, so the first touch already
    // finds the cleaner waiting.
    toothBrush->run(intoStand(brushInStand), wait(0.5), sparkle(P(977, 256), "explosion_0.plist"), wait(1.0), praise(),
                    call(&PlayArea::UliyuTrue), touchOn());
}

void PlayArea::UliyuTrue() {
    step = TongueCleaning;
    cleanerHint->setVisible(true);
}

// ---- Cleaning the tongue.

void PlayArea::pickCleaner() {
    lift(CarriedCleaner, tongueCleaner);
    mouthHint->setVisible(true);
    cleanerHint->setVisible(false);
    tongueCleaner->setZ(60);
}

// She puts her tongue out while the cleaner itself is over her mouth.
void PlayArea::cleanTongue(Vec2 point) {
    carry.follow(point - cleanerLoop * m);
    // The sprite's middle hangs 60 units below the finger while the hit box is at the finger
    // itself. The rub goes by the box, and the tongue picture by the cleaner's own sprite.
    moveToolHit(point, {0, 0});
    tongueRub->rub(*toolHit);
    mouth->setPicture(tongueCleaner->meets(*tongueOverlay) ? "Baby_Teeth4.png" : "Baby_Teeth2.png");
}

void PlayArea::releaseCleaner() {
    carry.putBack(P(cleanerInStand), 52);
    letGo();
    mouthHint->setVisible(false);
    mouth->setPicture("Baby_Teeth3.png");
    // The cleaner has already been put back in its stand above. When the tongue is done, this
    // branch overrides that place and depth and sets it under the tap, so it must come after
    // putBack.
    if (tongueRub->isDone()) {
        step = Locked;
        cleanerHint->setVisible(false);
        tongueCleaner->setZ(55);
        tongueCleaner->run(rotateTo(0.2, -90));
        tongueCleaner->setPosition(P(630, 158));
        scheduleOnce(0.5, call(&PlayArea::UliyuDhovanuStart));
    } else {
        cleanerHint->setVisible(true);
    }
    tongueRub->stop();
}

void PlayArea::rinseCleaner() {
    // The cleaner lies turned to -90 at the basin, so it rocks two degrees to each side of that.
    // The brush lies at 0 and rocks between -2 and 2.
    openTap(tongueCleaner, {-88, -92}, &PlayArea::UliyuDhovanuStop);
}

void PlayArea::cleanerTapOff() {
    closeTap(tongueCleaner, &PlayArea::UliyuCmplt);
}

void PlayArea::UliyuDhovanuStart() {
    step = RinseCleaner;
    tapHint->setVisible(true);
}

void PlayArea::UliyuDhovanuStop() {
    step = CloseTapOnCleaner;
    tapHint->setVisible(true);
}

void PlayArea::UliyuCmplt() {
    tongueCleaner->setZ(52);
    tongueCleaner->run(rotateTo(0.2, 0));
    tongueCleaner->run(intoStand(cleanerInStand), wait(0.5), sparkle(P(1000, 256), "explosion_0.plist"), wait(1.0),
                       praise(), call(&PlayArea::HideBrushUliyu), touchOn());
}

// ---- A drink of water, and a gargle.

// The brush set slides away and a glass of water comes in.
void PlayArea::HideBrushUliyu() {
    step = Glass;
    const std::array<std::pair<Sprite*, Vec2>, 4> going{{{standBack, {1010, 190}},
                                                         {standFront, {1010, 190}},
                                                         {toothBrush, brushInStand},
                                                         {tongueCleaner, cleanerInStand}}};
    for (const auto& [sprite, home] : going) {
        // Each piece is set at its home first, so that the four keep their places to one another
        // as they slide 600 units to the right.
        sprite->setPosition(P(home));
        sprite->run(moveTo(0.5, P(home.x + 600, home.y)));
    }
    // The holder leaves in the first half second, the glass comes in during the second, and the
    // hint appears at one second, when the glass has arrived.
    glass->run(wait(0.5), moveTo(0.5, P(1010, 190)));
    glassHint->run(wait(1.0), show());
}

void PlayArea::pickGlass() {
    lift(CarriedGlass, glass);
    // Caught on its way in, it stays with the finger.
    glass->stopAllActions();
    // This cancels a hint that is still waiting to appear, which would otherwise show up while the
    // glass is in her hand. It stops the bobbing as well.
    glassHint->stopAllActions();
    glassHint->setVisible(false);
    glassMouthHint->setVisible(true);
    mouth->setPicture("Baby_Teeth3.png");
    glass->setZ(100);
}

// At her mouth she drinks for three seconds, and the glass goes.
void PlayArea::carryGlass(Vec2 point) {
    // The hidden glass at her mouth is the target. On contact it takes the place of the carried
    // one, which is hidden.
    if (!carry.follow(point, *glassAtMouth)) return;
    letGo();
    step = Locked;
    glassMouthHint->setVisible(false);
    glassHint->setVisible(false);
    glassHint->setPosition(P(offScreen));
    glassAtMouth->stopAllActions();
    glassWater->stopAllActions();
    glass->setVisible(false);
    glass->setPosition(P(567, 353));
    glassAtMouth->setVisible(true);
    // The water is a child of the glass and uses its coordinates: it shrinks to 0.8 of its height
    // and sinks from y 50 to 40 over three seconds, so the level falls.
    glassWater->run(wait(0.15), together(scaleTo(3.0, {0.9, 0.8}), moveTo(3.0, {35, 40})));
    drinkTicker->run(forever(sound("drinkGlass.mp3"), wait(0.7)));
    // Removing the ticker is what ends the endless sound loop, after the same three seconds that
    // the glass stays at her mouth.
    drinkTicker->run(wait(3.0), removeSelf());
    glassAtMouth->run(wait(3.0), reward(P(569, 391)), moveTo(0.5, P(1010, 190)), wait(0.5), moveTo(0.5, P(1600, 190)),
                      wait(0), call(&PlayArea::KogloTrue));
}

void PlayArea::releaseGlass() {
    carry.putBack(P(1010, 190));
    letGo();
    glassMouthHint->setVisible(false);
    // The pick stopped the hand's bobbing, so it has to be pointed afresh and not merely shown.
    glassHint.pointAt(*this, {1060, 307});
    glassHint->setVisible(true);
    toolHit->setScale({2 * m, 1.5 * m});
}

void PlayArea::KogloTrue() {
    // Gargle has no row in `tasks`: from here to ShawerTrue the story runs on timers alone.
    step = Gargle;
    TouchEnable(false);
    mouth->setPicture("Baby_Teeth3.png");
    scheduleOnce(0.1, call(&PlayArea::Stop_BabyAnim));
    scheduleOnce(1.0, call(&PlayArea::ChangKogloLip));
}

void PlayArea::ChangKogloLip() {
    mouth->setPicture("Baby_Teeth5.png");
    scheduleOnce(0.2, call(&PlayArea::KogloRun));
}

// She spits the water into the basin.
void PlayArea::KogloRun() {
    constexpr std::array<double, 3> basinX{568, 558, 578};
    for (size_t blob = 0; blob < gargleBlobs.size(); ++blob) {
        gargleBlobs[blob]->run(scaleTo(0.5, m * 0.9));
        // The drops fall together, and the last one alone turns input on, so that happens once.
        // The other two end with an action that does nothing.
        gargleBlobs[blob]->run(show(), moveTo(0.6, P(basinX[blob], 120)), hide(),
                               blob == 2 ? touchOn() : Action([] {}));
    }
    // The delay equals the fall of 0.6 seconds, so her mouth changes back as the drops disappear.
    scheduleOnce(0.6, call(&PlayArea::ResetKogloLip));
}

void PlayArea::ResetKogloLip() {
    mouth->setPicture("Baby_Teeth3.png");
    run(sparkle(P(568, 395)));
    scheduleOnce(1.0, call(&PlayArea::ShawerTrue));
}

// ---- Soap on the face with the shower, and the towel.

void PlayArea::ShawerTrue() {
    // The step opens while the shower is still sliding in, so it can be caught on its way.
    step = Shower;
    shower->run(show(), moveTo(1.0, P(246, 365)));
}

// The shower and the towel are held still, at a scale of their own, while she shuts her eyes.
void PlayArea::pickFaceTool(Sprite* tool, double heldScale, int code) {
    lift(code, tool);
    // This ends the slide, if it is still going, and the pulse, which would otherwise keep
    // changing the held scale.
    tool->stopAllActions();
    tool->setScale(m * heldScale);
    faceHint->setVisible(true);
    eyes.close();
}

// Let go, the tool is back beside her, pulsing again until her face is done; then `done` follows.
void PlayArea::releaseFaceTool(Sprite* tool, Rub& rub, Vec2 rest, double pulseScale, void (PlayArea::*done)()) {
    carry.putBack(P(rest));
    letGo();
    // Unfinished, the step does not change and the tool can be picked again with its progress kept
    // in the rub. Finished, both the step and input are shut, and input returns only when the tool
    // has slid away in the function passed as `done`.
    if (rub.isDone()) {
        step = Locked;
        TouchEnable(false);
        tool->stopAllActions();
        scheduleOnce(0.5, call(done));
    } else {
        tool->run(pulse(m * pulseScale, m, 0.5));
    }
    faceHint->setVisible(false);
    eyes.reopen();
    rub.stop();
}

// Once her face is soaped, the shower is no more to be picked.
void PlayArea::pickShower() {
    if (showerRub->isDone()) return;
    shower->setPicture("Sawer_2.png");
    pickFaceTool(shower, 1.1, CarriedShower);
}

// Bubbles gather on her face under the spray.
void PlayArea::soapFace(Vec2 point) {
    carry.follow(point);
    // The hit box is up and to the right of the finger by {50, 45}, and the spray by {35, 80}, so
    // both keep clear of the hand.
    moveToolHit(point, {50, 45});
    showerRub->rub(*toolHit);
    showerParticle->setPosition(point + Vec2{35, 80} * m);
}

void PlayArea::releaseShower() {
    showerParticle->setPosition(P(offScreen));
    shower->setPicture("Sawer_1.png");
    // The resting place must match the end of the slide in ShawerTrue, or the shower would jump to
    // another spot when let go.
    releaseFaceTool(shower, *showerRub, {246, 365}, 1.1, &PlayArea::DropShowCmplt);
}

void PlayArea::DropShowCmplt() {
    // The towel's step is set once the shower has left, and input comes on right after it.
    shower->run(show(), moveTo(1.0, offLeft(365)), call(&PlayArea::TowelTrue), touchOn());
}

void PlayArea::TowelTrue() {
    step = Towel;
    towel->run(show(), moveTo(1.0, P(246, 400)));
}

void PlayArea::pickTowel() {
    // The towel is held at its plain size and pulses down to 0.9, where the shower is held at 1.1
    // and pulses up to that.
    if (!towelRub->isDone()) pickFaceTool(towel, 1.0, CarriedTowel);
}

void PlayArea::dryFace(Vec2 point) {
    carry.follow(point);
    moveToolHit(point, {0, 0});
    towelRub->rub(*toolHit);
}

void PlayArea::releaseTowel() {
    releaseFaceTool(towel, *towelRub, {246, 400}, 0.9, &PlayArea::DropHideCmplt);
}

// Clean and dry, she smiles; confetti, and on to the bath.
void PlayArea::DropHideCmplt() {
    towel->run(show(), moveTo(1.0, offLeft(400)), touchOn());
    mouth->setPicture("Baby_Teeth6.png");
    scheduleOnce(1.0, call(&PlayArea::Start_BabyAnim));
    // The smile lasts one second, the time the towel takes to leave, and her swaying starts again
    // at the same moment. The end chain below is started at once and does not wait for them.
    run(wait(1.0), call(&PlayArea::LastLipsChange));
    runEndChain();
}

void PlayArea::LastLipsChange() {
    mouth->setPicture("Baby_Teeth3.png");
}

}  // namespace kiboo
