/*
 * Leads a bath through one step variable: three washes, a change of room, a rub with a towel and a
 * wrap in a bigger one. touchOnTask lets the step decide which sprite answers, while the drag
 * methods go by the item carried. Each wash runs from pick through rubbing and putBack to
 * FoamCmplt, then from rinse to WaterComplt, whose chain ends in the tool's afterRinse method and
 * so opens the next step. During the waits in between, step holds a value that touchOnTask
 * ignores. The drying set is built up front and kept out of sight until ScreenChange swaps the
 * rooms.
 */
#include "story/Bathroom.h"

#include <algorithm>

#include "common/Motions.h"
#include "engine/ParticleSystem.h"
#include "story/RubRules.h"

namespace kiboo {
namespace {

// The point is the top of the drip: BathDrop and ScreenChange both let the drop slide 10 lower
// from there and jump back.
struct Drop {
    Vec2 point;
    Seconds time;  ///< of its growth, and in the drying corner of its drip too
};

/// The drops that run down her while she bathes, from the first rinse on.
constexpr auto bathDropTable = std::to_array<Drop>({
    {{695, 529}, 1.0},  {{740, 540}, 0.8}, {{790, 517}, 0.6},  {{670, 483}, 0.8}, {{715, 489}, 0.6},  {{759, 489}, 0.5},
    {{803, 471}, 1.0},  {{655, 375}, 0.6}, {{649, 341}, 0.95}, {{817, 377}, 0.7}, {{821, 341}, 0.85}, {{691, 389}, 0.6},
    {{735, 431}, 0.95}, {{777, 391}, 0.7}, {{733, 355}, 0.85}, {{597, 186}, 0.6}, {{607, 232}, 0.95}, {{633, 250}, 0.7},
    {{645, 292}, 0.85}, {{827, 284}, 0.6}, {{859, 262}, 0.95}, {{849, 222}, 0.7}, {{873, 188}, 0.85}, {{709, 310}, 0.7},
    {{737, 270}, 0.85}, {{765, 306}, 0.6}, {{671, 220}, 0.95}, {{729, 204}, 0.7}, {{793, 210}, 0.85},
});

/// The water on her in the drying corner: her head and shoulders (0 to 8), her middle (9 to 19), her legs (20 to 27).
constexpr auto wetDropTable = std::to_array<Drop>({
    {{328, 600}, 1.0}, {{336, 383}, 0.75}, {{402, 585}, 0.5}, {{364, 587}, 1.0}, {{318, 557}, 0.75}, {{312, 493}, 0.5},
    {{408, 497}, 1.0}, {{336, 519}, 0.6},  {{390, 521}, 0.7}, {{428, 439}, 0.8}, {{352, 441}, 0.9},  {{392, 451}, 1.0},
    {{293, 437}, 0.8}, {{452, 383}, 0.7},  {{272, 377}, 0.6}, {{400, 367}, 0.9}, {{246, 325}, 0.5},  {{484, 316}, 0.8},
    {{336, 312}, 1.0}, {{392, 325}, 0.6},  {{318, 230}, 0.9}, {{344, 178}, 0.5}, {{328, 130}, 0.8},  {{342, 90}, 1.0},
    {{416, 238}, 0.7}, {{396, 194}, 0.9},  {{398, 138}, 0.6}, {{398, 86}, 1.0},
});

// One area of her that the towel dries. The drops are a half-open range of wetDropTable, so 0 and
// 9 mean drops 0 to 8. The ranges have to join up and end at the table's 28 entries: a gap would
// leave drops that belong to no zone, and a larger end would reach past wetDrops.
struct WetZone {
    const char* file;
    Vec2 point;
    Vec2 tablet;
    size_t firstDrop;
    size_t endDrop;
    Vec2 rewardPoint;
};
// In the same order as wetZones, whose entry 1, the middle, is also where the bath towel has to be
// brought. The reward points have no tablet twin: ScreenChange adds 120 to them, which is the
// distance between point and tablet in each row, as in 547 and 667.
constexpr std::array<WetZone, 3> wetZoneTable{{
    {"TopChar.png", {360, 547}, {360, 667}, 0, 9, {360, 505}},
    {"CenterChar.png", {360, 369}, {360, 489}, 9, 20, {360, 340}},
    {"BottomChar.png", {354, 140}, {354, 260}, 20, 28, {360, 150}},
}};

/// Where each tool rests on the shelves, and on a tablet's taller window.
struct Home {
    // The plain window's place; y grows upward, so the tablet's larger y stands higher.
    Vec2 point;
    Vec2 tablet;
};
constexpr Home soapHome{{104, 373}, {104, 433}};
constexpr Home shampooHome{{352, 399}, {352, 459}};
constexpr Home faceToolHome{{108, 523}, {108, 583}};
/// How much higher the shelves stand on a tablet.
constexpr float shelfRise = soapHome.tablet.y - soapHome.point.y;
// buildHints lifts the three shelf hints by this one number, here 433 - 373 = 60. Moving a single
// tool's tablet place would part its hint from it, so that stops the build instead.
static_assert(shelfRise == shampooHome.tablet.y - shampooHome.point.y &&
              shelfRise == faceToolHome.tablet.y - faceToolHome.point.y);
constexpr Vec2 towelRest{125, 300};
// Far off to the left: the towel waits here until ScreenChange slides it in, and goes back here
// once she is dry.
constexpr Vec2 towelAway{-500, 300};

}  // namespace

void Bathroom::build() {
    // Where the arrow stays on every window, so that a tablet's child can reach the drying corner too.
    nextArrow = add("BT_Back.png", {.at = raw(1080, 590), .scale = 1.2 * m, .z = 11, .hidden = true});
    nextArrow->run(pulse(0.9 * m, m, 0.2));
    dryingBg = addBackground("Bathroom_BG2.png");
    dryingBg->setVisible(false);
    buildBath();
    buildDryingSet();
    // Fully transparent, it only marks the area where a tap starts the shower.
    showerBox = add("Dummy_1_1.png", {.at = P(861, 581), .scale = {2.5 * m, 2 * m}, .z = 200, .opacity = 0});
    preload({"Shawer.plist", "bath_bubble_main.png", "Bathroom_Baby_Face_teeth2.png", "Bathroom_Baby_Face_teeth3.png",
             "After_shawer_Baby_2.png", "After_shawer_Baby_1_2.png", "After_shawer_Baby_1_3.png",
             "After_shawer_Face5.png"});
}

// The order matters: buildShelves sets each tool's sprite and buildBabyInTub its foam, and
// buildHints then hands the foam to the Rub. The bubbles stay out of the bath list because
// ScreenChange removes them outright instead of hiding them.
void Bathroom::buildBath() {
    bath.push_back(addBackground("Bathroom_BG.png"));
    buildShelves();
    buildBabyInTub();
    buildHints();
    bubbles = add<ParticleSystem>("BubbleParticle.plist", {.at = P(753, 150), .scale = m, .z = 50});
}

void Bathroom::buildShelves() {
    // Whatever goes through here lands in the bath list, and ScreenChange hides that whole list. A
    // shelf sprite added another way would stay visible in the drying corner.
    const auto prop = [this](const char* file, Home home, int z) {
        Sprite* sprite = add(file, {.at = P(home.point, home.tablet), .scale = m, .z = z});
        bath.push_back(sprite);
        return sprite;
    };
    prop("Bath_Towal.png", {{112, 218}, {112, 278}}, 0);
    prop("BG_Stand1.png", {{220, 318}, {220, 378}}, 0);
    prop("BG_Stand2.png", {{452, 493}, {452, 553}}, 0);
    prop("BG_Stand3.png", {{152, 545}, {152, 605}}, 0);
    prop("Tool_Shop1.png", soapHome, 1);
    // The soap is the middle of three layers at one place, with z 1, 2 and 3. Only this layer is
    // lifted, and putBack gives it z 2 again so that it slips back between the other two.
    foamTools[0].tool = prop("Tool_Shop1_1.png", soapHome, 2);
    prop("Tool_Shop1_2.png", soapHome, 3);
    prop("Tool_Sampoo2.png", {{210, 399}, {210, 459}}, 4);
    prop("Tool_Sampoo1.png", {{278, 399}, {278, 459}}, 4);
    foamTools[1].tool = prop("Tool_Sampoo3.png", shampooHome, 4);
    // This one stays on the shelf. A touch on it picks the massage head, which shares its home and
    // appears in the hand.
    faceTool = prop("Tool_Sampoo4.png", faceToolHome, 4);
    // The massage head shows only while it is held.
    foamTools[2].tool = prop("Massage_head.png", faceToolHome, 4);
    foamTools[2].tool->setVisible(false);
    foamTools[2].tool->run(pulse(0.95 * m, m, 0.2));
    prop("Tool_Sampoo5.png", {{474, 569}, {474, 629}}, 4);
}

void Bathroom::buildBabyInTub() {
    const auto part = [this](const char* file, Vec2 point, int z, Vec2 anchor = {0.5, 0.5}) {
        Sprite* sprite = add(file, {.at = P(point), .scale = m, .z = z, .anchor = anchor});
        bath.push_back(sprite);
        return sprite;
    };
    part("Bath_Shawer.png", {915, 443}, 0);
    part("Bathroom_Tub.png", {785, 248}, 0);
    backHair = part("Bathroom_Baby_Face_Back_hair.png", {733, 335}, 3, {0.5, 0.25});
    part("Bathroom_Baby1.png", {735, 164}, 4);
    part("Bathroom_Baby1_1.png", {735, 164}, 5);
    raisedLeftHand = part("Bath_LeftHand.png", {635, 298}, 6, {0.9, 0.75});
    raisedRightHand = part("Bath_RightHand.png", {822, 304}, 6, {0.1, 0.75});
    // The raised hands take the place of tubHand while she cheers; BathingComplt and LipsChange
    // swap them.
    hideAll({raisedLeftHand, raisedRightHand});
    tubHand = part("Bathroom_Baby1_Hand_1.png", {735, 162}, 6);
    face = part("Bathroom_Baby_Face1.png", {733, 361}, 7, {0.5, 0.1});
    // Eyes and mouth are children of the face, placed in its own coordinates, so they move with it
    // when BathingComplt lets it sway.
    eyes.open = face->add("Bathroom_Baby_Face_eye_!.png", {.at = {90, 110}, .z = 6});
    eyes.open->run(blink("Bathroom_Baby_Face_eye_!.png", 8, "Bathroom_Baby_Face_eye_2.png"));
    mouth = face->add("Bathroom_Baby_Face_teeth2.png", {.at = {90, 110}});
    eyes.shut = face->add("Bathroom_Baby_Face_eye_2.png", {.at = {90, 110}, .z = 6, .hidden = true});
    part("Bathroom_Tub_water.png", {793, 194}, 2);
    part("Bathroom_Tub_water_1.png", {793, 189}, 10);
    const auto foam = [&](const char* file, Vec2 point) {
        Sprite* sprite = part(file, point, 10);
        // Opacity hides the foam here, not the visible flag, since rinse later takes it away with
        // a fade.
        sprite->setOpacity(0);
        return sprite;
    };
    foamTools[0].foam = foam("Body_shop.png", {733, 214});
    foamTools[2].foam = foam("Face_Shop.png", {731, 397});
    foamTools[1].foam = foam("Hair_sampoo.png", {729, 427});
}

HintHand Bathroom::hand(Vec2 point) {
    return HintHand::standing(*this, point, 1.2 * m, 11);
}

void Bathroom::buildHints() {
    // On a tablet the shelves stand higher, and the hints at their tools with them, so that a tap where they point
    // picks the tool.
    const float shelfLift = IsTabletSize() ? shelfRise : 0;
    foamTools[0].sourceHint = hand({170, 450 + shelfLift});
    // She sits at the same point on every window, so the hints that aim at her take no lift.
    foamTools[0].targetHint = hand({860, 360});
    showerHint = hand({915, 597});
    foamTools[1].sourceHint = hand({422, 449 + shelfLift});
    foamTools[1].targetHint = hand({765, 601});
    foamTools[2].sourceHint = hand({180, 569 + shelfLift});
    foamTools[2].targetHint = hand({833, 453});

    // In the order of foamTools: soap, shampoo, massage head. These belong to the rubbing; the
    // burst after the rinse has its own point in rinsedAt.
    constexpr std::array<Vec2, 3> rewardPoints{{{735, 288}, {735, 400}, {735, 395}}};
    for (size_t index = 0; index < foamTools.size(); ++index) {
        FoamTool& tool = foamTools.at(index);
        const Vec2 reward = P(rewardPoints.at(index).x, rewardPoints.at(index).y);
        // The foam fills both places that a wet zone and its first drop fill in ScreenChange, and
        // there are no followers. The Rub needs foam and target hint to exist already, which is
        // why it sits in an optional. dragMoved and putBack use it without a check, so it must be
        // filled before the first touch counts.
        tool.rub.emplace(*this, rubs::bathFoam, std::vector<RubZone>{{tool.foam, tool.foam, {}, reward}},
                         tool.targetHint.get());
    }
}

// Everything here starts hidden except the rubbing towel, which waits outside the picture. The
// tablet places of her and of the bath towel are 120 higher, the same lift that ScreenChange gives
// the drops.
void Bathroom::buildDryingSet() {
    bathTowel = add("Towal_baby.png", {.at = P({629, 391}, {629, 511}), .scale = m, .z = 10, .hidden = true});
    dryBaby = add("After_shawer_Baby_1.png", {.at = P({362, 232}, {362, 352}), .scale = m, .z = 3, .hidden = true});
    dryBabyFront =
        add("After_shawer_Baby_1_1.png", {.at = P({362, 232}, {362, 352}), .scale = m, .z = 4, .hidden = true});
    const Vec2 head = P({362, 482}, {362, 602});
    dryHair = add("After_shawer_Face5_Har.png", {.at = head, .scale = m, .z = 2, .anchor = {0.5, 0.2}, .hidden = true});
    dryFace = add("After_shawer_Face1.png", {.at = head, .scale = m, .z = 4, .anchor = {0.5, 0.2}, .hidden = true});
    expression = dryFace->add("After_shawer_Face4.png", {.at = {71, 90}, .z = 1, .hidden = true});
    dryEyes.open = dryFace->add("After_shawer_Face2.png", {.at = {71, 90}, .z = 1, .hidden = true});
    dryEyes.shut = dryFace->add("After_shawer_Face3.png", {.at = {71, 90}, .z = 1, .hidden = true});
    rubTowel = add("Bath_Towal1.png", {.at = P(towelAway), .scale = 0.8 * m, .z = 16});
    towelHint = HintHand(add(HintHand::picture, {.scale = 1.2 * m, .z = 15, .hidden = true}));
    towelHint.pointAt(P(180, 390), P(430, 500));
    for (size_t index = 0; index < wetZones.size(); ++index) {
        const WetZone& zone = wetZoneTable.at(index);
        // Nothing in this class makes these pictures visible. They serve as areas: towelRub takes
        // all three as zones, and the bath towel is tested against the middle one.
        wetZones.at(index) = add(zone.file, {.at = P(zone.point, zone.tablet), .scale = m, .z = 17, .hidden = true});
    }
}

void Bathroom::InstructionCallAfter() {
    // A call that arrives while a step is open changes nothing, so it can't throw her back to the
    // soap.
    if (step != Locked) return;
    step = SoapBody;
    TouchEnable(true);
    foamTools[0].sourceHint->setVisible(true);
}

// Locked and DryingComesIn have no case, so a tap during them falls through to default. The timed
// chains rely on this: they set one of the two first and open the next step at their end.
void Bathroom::touchOnTask() {
    switch (step) {
        case SoapBody:
            if (touched(foamTools[0].tool)) pick(Soap);
            break;
        case ShampooHair:
            if (touched(foamTools[1].tool)) pick(Shampoo);
            break;
        case WashFace:
            // Either sprite counts, because the massage head is hidden while it rests and only the
            // tool on the shelf can be seen.
            if (touched(foamTools[2].tool) || touched(faceTool)) pick(MassageHead);
            break;
        case RinseBody:
        case RinseHair:
        case RinseFace:
            if (touched(showerBox)) rinse();
            break;
        case TapNext:
            if (tappedNext(nextArrow)) ScreenChange();
            break;
        case RubDry:
            if (touched(rubTowel)) pickTowel();
            break;
        case Wrap:
            if (touched(bathTowel)) {
                lift(BathTowel, bathTowel);
                towelHint->setVisible(false);
            }
            break;
        default: break;
    }
}

// Tool codes equal the steps in which the tools are picked (1, 3 and 5), so one search serves
// both. The result is used unchecked: pass only Soap, Shampoo or MassageHead. Towel, 9, has no
// entry.
Bathroom::FoamTool& Bathroom::foamTool(int pickStep) {
    return *std::ranges::find(foamTools, pickStep, &FoamTool::pickStep);
}

void Bathroom::pick(int tool) {
    FoamTool& picked = foamTool(tool);
    lift(tool, picked.tool);
    // 15 puts the tool above her parts (up to 10), the hints (11) and the drops (14).
    picked.tool->setZ(15);
    // The soap swells a little in the hand; putBack shrinks it to m again in the same 0.1 seconds.
    if (tool == Soap) picked.tool->run(scaleTo(0.1, 1.3 * m));
    if (tool == MassageHead) {
        // A quick second pick finds it still on its way home: it stays in the hand and in sight.
        massageHeadGoingHome.stop();
        picked.tool->setVisible(true);
    }
    picked.sourceHint->setVisible(false);
    picked.targetHint->setVisible(true);
    // Her eyes stay shut while she is rubbed, until putBack reopens them.
    eyes.close();
}

void Bathroom::dragMoved(Vec2 point) {
    switch (dragItem) {
        case Soap:
        case Shampoo:
        case MassageHead: {
            // The tool moves first and is tested after, so that the rub sees where it is now.
            carry.follow(point);
            foamTool(dragItem).rub->rub(*carry.item());
            break;
        }
        case Towel:
            carry.follow(point);
            towelRub->rub(*rubTowel);
            break;
        case BathTowel:
            // The bath towel needs no rubbing: reaching her middle is enough, and wrap then ends
            // the drag itself while the finger is still down.
            if (carry.follow(point, *wetZones[1])) wrap();
            break;
        default: break;
    }
}

// What is let go goes home at once; only the massage head flies back.
void Bathroom::dragEnded(Vec2 /*point*/) {
    switch (dragItem) {
        case Soap:
        case Shampoo:
        case MassageHead: putBack(dragItem); break;
        case Towel:
            dryEyes.reopen();
            carry.putBack(P(towelRest));
            // Drying is judged on release. While a zone is still wet, the step stays RubDry and
            // the hint returns, aimed at a zone that is left.
            if (towelRub->isDone()) {
                towelHint.dismiss();
                // Locked from here until DropCmplt. The waits and the slide alone take 0.5 + 1.5 +
                // 0.5 + 0.5 = 3 seconds, in which the towel must not be picked up again.
                step = Locked;
                rubTowel->run(wait(0.5), reward(P(towelRest), "explosion_0.plist"), wait(1.5),
                              moveTo(0.5, P(towelAway)), hide(), wait(0.5), call(&Bathroom::DropCmplt));
            } else {
                aimTowelHint();
                towelHint->setVisible(true);
            }
            towelRub->stop();
            break;
        // Only a towel let go short of her middle gets here with work to do, so the hint comes
        // back and the step stays Wrap.
        case BathTowel: {
            towelHint->setVisible(true);
            carry.putBack(P({629, 391}, {629, 511}));
            break;
        }
        default: break;
    }
    // Last, because the cases above still go by dragItem and carry.
    letGo();
}

// Ends a rub with one of the three wash tools. Finished foam counts only now, on release: the step
// locks, and the shower's turn comes half a second later. With unfinished foam the step stays as
// it is, and the shelf hint invites another try.
void Bathroom::putBack(int tool) {
    FoamTool& held = foamTool(tool);
    const auto home = [this](Home place) { return P(place.point, place.tablet); };
    switch (tool) {
        case Soap:
            held.tool->run(scaleTo(0.1, m));
            carry.putBack(home(soapHome), 2);
            break;
        case Shampoo: carry.putBack(home(shampooHome), 2); break;
        // Stands for the massage head, the only other code that dragEnded passes. The flight is
        // kept in a handle so that a new pick can stop it before its hide() takes the tool out of
        // the hand.
        default: massageHeadGoingHome = held.tool->run(moveTo(0.2, home(faceToolHome)), hide()); break;
    }
    held.targetHint->setVisible(false);
    eyes.reopen();
    if (held.rub->isDone()) {
        held.sourceHint->setVisible(false);
        step = Locked;
        // The reference outlives the wait because held is an element of the member array
        // foamTools, not a local copy.
        run(wait(0.5), [this, &held] { FoamCmplt(held); });
    } else {
        held.sourceHint->setVisible(true);
    }
    held.rub->stop();
}

void Bathroom::FoamCmplt(const FoamTool& tool) {
    step = tool.rinseStep;
    showerHint->setVisible(true);
}

// The shower washes the foam away in three seconds.
void Bathroom::rinse() {
    // This has to come before step becomes Locked, since the step is the key: RinseHair, 4, finds
    // the shampoo. touchOnTask calls only in the three rinse steps, so there is a match.
    const FoamTool& rinsed = *std::ranges::find(foamTools, step, &FoamTool::rinseStep);
    playSelect();
    // Further taps are ignored while the water runs, so there is one shower at a time for the
    // pointer to hold.
    step = Locked;
    showerHint->setVisible(false);
    shower = add<ParticleSystem>("Shawer.plist", {.at = P(850, 572), .scale = m, .z = 50});
    rinsed.foam->run(fadeOut(3.0));
    // Only the first rinse adds drops. They keep running through the later ones, and adding them
    // again would double them.
    if (rinsed.rinseStep == RinseBody) BathDrop();
    shower->run(sound("Shower.mp3"));
    // The same three seconds as the fade, so the foam is gone when the water stops.
    run(wait(3.0), [this, &rinsed] { WaterComplt(rinsed); });
    eyes.close();
}

void Bathroom::WaterComplt(const FoamTool& tool) {
    playSelect();
    shower->removeFromParent();
    // Cleared so that no pointer to the removed shower is left behind.
    shower = nullptr;
    // afterRinse picks the way on: HairWashTrue after the soap, FaceWashTrue after the shampoo,
    // BathingComplt after the face.
    run(wait(0), reward(P(tool.rinsedAt), "explosion_0.plist"), wait(0.5), call(tool.afterRinse));
}

void Bathroom::HairWashTrue() {
    step = ShampooHair;
    foamTools[1].sourceHint->setVisible(true);
    TouchEnable(true);
    // Undoes the close() in rinse; the eyes stay shut through the shower and the burst.
    eyes.reopen();
}

void Bathroom::FaceWashTrue() {
    step = WashFace;
    foamTools[2].sourceHint->setVisible(true);
    TouchEnable(true);
    eyes.reopen();
}

// Clean: she smiles, rocks and waves both hands for a moment.
void Bathroom::BathingComplt() {
    // The arrow works at once, while she still cheers. That is why the change back, 1.5 seconds
    // later, is kept in a handle that ScreenChange can stop.
    step = TapNext;
    nextArrow->setVisible(true);
    TouchEnable(true);
    mouth->setPicture("Bathroom_Baby_Face_teeth3.png");
    for (Sprite* part : {face, backHair}) part->run(sway(-1, 1, 1.0));
    tubHand->setVisible(false);
    showAll({raisedLeftHand, raisedRightHand});
    raisedLeftHand->run(sway(-4, 4, 0.5));
    raisedRightHand->run(sway(4, -4, 0.5));
    eyes.reopen();
    pendingLipsChange = run(wait(1.5), call(&Bathroom::LipsChange));
}

void Bathroom::LipsChange() {
    mouth->setPicture("Bathroom_Baby_Face_teeth2.png");
    tubHand->setVisible(true);
    for (Sprite* raised : {raisedLeftHand, raisedRightHand}) {
        raised->setVisible(false);
        raised->stopAllActions();
    }
}

// Drops of water run down her and swell, until she is out of the tub.
void Bathroom::BathDrop() {
    for (const auto& [point, time] : bathDropTable) {
        const Vec2 at = P(point);
        Sprite* drop = add("bath_bubble_main.png", {.at = at, .scale = 0, .z = 14});
        // Two loops run side by side. The slide takes 1 second for every drop, while the growth
        // takes the drop's own time: at 0.6 it swells to 0.35 * m, snaps to nothing and starts
        // over before the slide has ended.
        drop->run(forever(moveTo(1.0, P(point.x, point.y - 10)), placeAt(at)));
        drop->run(forever(scaleTo(time, 0.35 * m), scaleTo(0, 0)));
        bathDrops.push_back(drop);
    }
}

// The room turns into the drying corner: she stands wet beside a towel.
void Bathroom::ScreenChange() {
    InterfaceJNI::BannerHide();
    // No touch counts in this step. It lasts until the towel has slid in and HandMoveCall opens
    // RubDry.
    step = DryingComesIn;
    // A tap on the arrow within a moment of the cheer would otherwise bring her tub hand back over the new corner.
    pendingLipsChange.stop();
    bubbles->removeFromParent();
    for (Sprite* part : {face, raisedLeftHand, raisedRightHand}) part->stopAllActions();
    for (Sprite* part : bath) part->setVisible(false);
    showAll({dryingBg, bathTowel, dryBaby, dryBabyFront, dryHair, dryFace, expression, dryEyes.open});
    dryEyes.open->run(blink("After_shawer_Face2.png", 8, "After_shawer_Face3.png"));
    // The running drops are not in the bath list and have to be put out separately.
    for (Sprite* drop : bathDrops) {
        drop->stopAllActions();
        drop->setOpacity(0);
    }
    const double lift = IsTabletSize() ? 120 : 0;
    for (const auto& [point, time] : wetDropTable) {
        const Vec2 at = P(point.x, point.y + lift);
        Sprite* drop = add("bath_bubble_main.png", {.at = at, .scale = 0.35 * m, .z = 14});
        // Here drip and growth share one time, so each drop starts as nothing at the top and is
        // full-sized 10 lower. On a tablet the drop at y 600 starts at 720.
        drop->run(forever(placeAt(at), moveTo(time, P(point.x, point.y + lift - 10))));
        drop->run(forever(scaleTo(0, 0), scaleTo(time, 0.35 * m)));
        wetDrops.push_back(drop);
    }
    // Each zone's star rises with her on a tablet, as the zone itself does.
    std::vector<RubZone> zones;
    for (size_t index = 0; index < wetZones.size(); ++index) {
        const WetZone& zone = wetZoneTable.at(index);
        // The first drop is handed over separately as the zone's lead, hence the + 1. The middle
        // zone has drop 9 as lead and 10 to 19 as followers. All drops must be in wetDrops before
        // this loop.
        std::vector<Node*> followers(wetDrops.begin() + static_cast<ptrdiff_t>(zone.firstDrop) + 1,
                                     wetDrops.begin() + static_cast<ptrdiff_t>(zone.endDrop));
        zones.push_back({wetZones.at(index), wetDrops.at(zone.firstDrop), std::move(followers),
                         P(zone.rewardPoint.x, zone.rewardPoint.y + lift)});
    }
    // Built only now because its zones point at the drops made above. RubDry, the step that lets
    // the towel be picked, opens 1.5 seconds later.
    towelRub.emplace(*this, rubs::bathTowel, std::move(zones));
    rubTowel->run(wait(1.0), moveTo(0.5, P(towelRest)), call(&Bathroom::HandMoveCall));
}

void Bathroom::HandMoveCall() {
    step = RubDry;
    aimTowelHint();
    towelHint->setVisible(true);
}

// The hint sweeps from the towel to the first zone that is still wet, its finger where that zone's star will burst.
void Bathroom::aimTowelHint() {
    // Zones may be dried in any order, so the search starts at the top each time. With middle and
    // top done it passes both and aims at the bottom. If none were left, the hint would keep its
    // old path.
    for (size_t index = 0; index < wetZones.size(); ++index) {
        const RubZone& zone = towelRub->zone(index);
        if (zone.done) continue;
        // The factor must match the hint's scale in buildDryingSet, or the fingertip would miss
        // the point.
        const Vec2 end = zone.rewardPoint - HintHand::fingertip * (1.2 * m);
        towelHint.pointAt(P(180, 390), end);
        return;
    }
}

void Bathroom::pickTowel() {
    lift(Towel, rubTowel);
    towelHint->setVisible(false);
    dryEyes.close();
}

// She is dry; the bath towel is next.
void Bathroom::DropCmplt() {
    step = Wrap;
    const float y = IsTabletSize() ? 579 : 459;
    // The sweep runs from the bath towel on the right towards her on the left, 120 higher on a
    // tablet.
    towelHint.pointAt(P(700, y), P(450, y));
    towelHint->setVisible(true);
}

void Bathroom::wrap() {
    // Called in the middle of a drag, so the towel is let go first, before it is hidden.
    letGo();
    step = Locked;
    bathTowel->setVisible(false);
    dryBaby->setPicture("After_shawer_Baby_2.png");
    const Vec2 rewardAt = P({360, 340}, {360, 490});
    run(wait(0.5), reward(rewardAt, "explosion_0.plist"), wait(1.0), call(&Bathroom::StartAfterAnim));
}

// Wrapped up warm, she cheers.
void Bathroom::StartAfterAnim() {
    run(sound("cheer_star.mp3"));
    for (Sprite* part : {dryHair, dryFace}) part->run(sway(-2, 2, 1.0));
    std::vector<std::string> jumping;
    for (int turn = 0; turn < 6; ++turn) {
        jumping.emplace_back("After_shawer_Baby_1_2.png");
        jumping.emplace_back("After_shawer_Baby_1_3.png");
    }
    // After twelve alternating pictures the last one is the picture she was built with, so she
    // comes to rest as before. The laughing face below ends on its first picture in the same way.
    jumping.emplace_back("After_shawer_Baby_1_1.png");
    dryBabyFront->run(animate(0.2, jumping));
    std::vector<std::string> laughing(6, "After_shawer_Face5.png");
    laughing.emplace_back("After_shawer_Face4.png");
    expression->run(animate(0.4, laughing));
    runEndChain();
}

}  // namespace kiboo
