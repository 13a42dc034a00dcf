#include "tracing/TraceLesson.h"

#include "common/GameIndices.h"

namespace kiboo {
namespace {

constexpr Vec2 glyphCentre{568, 320};
constexpr int guideZ = 1000;
constexpr int dabZ = 1000;
constexpr int fillZ = 1001;
constexpr int handZ = 1010;
constexpr const char* checkpointPicture = "Nail_brush_partDummy.png";
constexpr const char* dabPicture = "Nail_brush_partDummy_22.png";

}  // namespace

TraceLesson::TraceLesson(const Traits& traits) : traits(traits) {
    burstStyle = {.z = 5001, .lifetime = 3.0};
}

Vec2 TraceLesson::GetPositionMinLetter(Vec2 point, bool tabletRule) const {
    double d = 0;
    double x = m * point.x;
    const double y = m * point.y;
    if (designScaleX < designScaleY) {
        // The height beyond 4:3 would push the glyph onto the crayons.
        d = (designScaleYWithin4by3 - m) * 568;
        x = (point.x - 200) * m + d;
    }
    if (tabletRule && IsTabletSize()) return {d + m * point.x - tabletShiftIn(d), y + 100};
    return {x, y};
}

double TraceLesson::tabletShiftIn(double d) const {
    // The capitals' card is 472 units wide; the shadow of the crayon tray's rim begins at 895 of the background.
    constexpr double cardRight = 568 + 472.0 / 2;
    constexpr double trayRim = 895;
    constexpr double gap = 10;
    return std::max(160.0, d + m * (cardRight + gap) - designScaleX * trayRim);
}

void TraceLesson::buildRoom() {
    background = addBackground(traits.background);
    headerPanel = add(traits.header, {.at = raw(568, 625), .scale = stretched()});
}

void TraceLesson::buildTrace() {
    const Vec2 centre = onGlyph(glyphCentre);
    traceArea = add(traits.firstTrace, {.at = centre, .scale = traits.traceAreaScale * m, .opacity = 0});
    traceGuide =
        add(traits.firstGuide, {.at = onGlyph(glyphCentre - Vec2{0, traits.guideDrop}), .scale = m, .z = guideZ});
    // Every dab lies in one batch, drawn over the guide and under the fill.
    dabs = add<StampBatch>(dabPicture, {.scale = 1, .z = dabZ});
    traceFill = add(traits.fill, {.at = centre, .scale = m, .z = fillZ, .opacity = 0});
    traceOutline = add(traits.firstTrace, {.at = centre, .scale = m, .z = fillZ});
    hintHand = HintHand(add(traits.hand, {.at = centre, .scale = m, .z = handZ, .hidden = true}));
    for (int k = 0; k < traits.checkpointCount; ++k) {
        checkpoints.push_back({add(
            checkpointPicture, {.at = onGlyph({offScreen.x, glyphCentre.y}), .scale = traits.checkpointScale * m})});
    }
}

void TraceLesson::buildSwatches() {
    for (size_t k = 0; k < swatches.size(); ++k) {
        const double x = k < 5 ? 960 : 1070;
        const double y = traits.swatchTop - 100.0 * static_cast<double>(k % 5);
        swatches.at(k) =
            add("Color_" + std::to_string(k + 1) + ".png", {.at = raw(x, y), .scale = traits.swatchScale * m});
    }
}

void TraceLesson::buildProbe() {
    probe = add(checkpointPicture, {.at = raw(traits.probeStart), .scale = m, .opacity = 0});
}

void TraceLesson::setUp() {
    buildRoom();
    buildStrip();
    buildTrace();
    buildSwatches();
    buildProbe();
    CallNextLevel();
}

void TraceLesson::CallNextLevel(const std::optional<Glyph>& glyph) {
    traceFill->setOpacity(0);
    traceFill->setColor(unpaintedFill);
    for (Checkpoint& checkpoint : checkpoints) {
        checkpoint = {checkpoint.sprite};
        checkpoint.sprite->setPosition(onGlyph({offScreen.x, glyphCentre.y}));
    }
    K = 0;
    runs.clear();
    if (!glyph) return;

    traceArea->setPicture(glyph->trace);
    traceOutline->setPicture(glyph->trace);
    traceGuide->setPicture(glyph->dotted);
    K = static_cast<int>(glyph->points.size());
    for (int k = 0; k < K; ++k) checkpoints.at(k).sprite->setPosition(onGlyph(glyph->points[k]));
    runs = glyph->runs;
    runHandPath(glyph->demonstration);
}

void TraceLesson::preloadReward(std::vector<std::string> files) {
    files.insert(files.end(), WordCard::pictures.begin(), WordCard::pictures.end());
    preload(files);
}

void TraceLesson::clearOfCard(Sprite* arrow, const std::vector<const Node*>& others) const {
    // The stencil's card is its picture less a clear margin of 14 units all round.
    const Rect outline = traceOutline->boundingBox();
    const float margin = 14 * m;
    const Rect cardBox{outline.left + margin, outline.bottom + margin, outline.right - margin, outline.top - margin};
    const Rect box = arrow->boundingBox();
    if (!box.intersects(cardBox)) return;

    // Out sideways, or else up or down, whichever is the least that leaves the arrow in the window and on its own.
    constexpr float gap = 1;  // boxes that touch still meet
    const bool onLeft = box.centre().x < cardBox.centre().x;
    std::vector<Vec2> shifts{{onLeft ? cardBox.left - box.right - gap : cardBox.right - box.left + gap, 0},
                             {0, cardBox.top - box.bottom + gap},
                             {0, cardBox.bottom - box.top - gap}};
    std::ranges::sort(shifts, {}, &Vec2::length);
    for (const Vec2 shift : shifts) {
        const Rect moved{box.left + shift.x, box.bottom + shift.y, box.right + shift.x, box.top + shift.y};
        const bool alone =
            std::ranges::none_of(others, [&](const Node* other) { return moved.intersects(other->boundingBox()); });
        if (!alone || !Rect::of(winSize).contains(moved)) continue;
        arrow->setPosition(arrow->position() + shift);
        return;
    }
}

void TraceLesson::onTouchBegan(const Touch& touch) {
    touchPoint = touch.location;
    if (cardShown == 1) {
        switch (card->press(touchPoint)) {
            case WordCard::Button::Home:
                SceneManager::OnStudyLevelScreen();
                if (traits.homeAsksInterstitial) InterfaceJNI::IntertialCall();
                break;
            case WordCard::Button::Next: ++*traits.index; [[fallthrough]];
            case WordCard::Button::Replay: traits.reload(); break;
            case WordCard::Button::None: break;
        }
        return;
    }
    TouchOnSprite();
    // Once armed, a finger that lands on the glyph traces, and paints and passes the checkpoint where it lands, so that
    // a tap makes a dot; one that lands elsewhere, a thumb on the floor, never does.
    probe->setPosition(touchPoint);
    if (traceArmed != 1 || !probe->meets(*traceArea)) return;
    holdGesture();
    if (!traceDone) traceAt(touchPoint);
}

void TraceLesson::onGestureMoved(const Touch& touch) {
    if (cardShown != 0 || traceArmed != 1 || traceDone) return;
    traceAt(touch.location);
}

void TraceLesson::traceAt(Vec2 point) {
    probe->setPosition(point);
    if (!probe->meets(*traceArea) || K == 0) return;
    // The dab is kept inside the paint area, so that the card hides whatever misses the stroke; it still covers the
    // finger.
    const Rect area = traceArea->boundingBox();
    const Vec2 dab{std::clamp(point.x, area.left, area.right), std::clamp(point.y, area.bottom, area.top)};
    dabs->stamps.push_back({dab, m, crayonColor(Color_Index).value_or(white)});
    for (const Run& run : runs) {
        for (int k = run.first; k <= run.last; ++k) {
            Checkpoint& checkpoint = checkpoints.at(k - 1);
            if (checkpoint.passed || !checkpoint.sprite->meets(*probe)) continue;
            checkpoint.passed = true;
            break;
        }
    }
}

void TraceLesson::onGestureEnded(const Touch& /*touch*/) {
    if (cardShown != 0 || traceDone || K == 0) return;
    if (!strokeLogic() || !allPassed()) return;
    traceDone = true;
    hintHand.dismiss();
    run(call(&TraceLesson::FillColortoAll));
}

bool TraceLesson::armed() {
    // A touch lands on the first checkpoint as a move passes one: where the probe's box about it meets the checkpoint.
    probe->setPosition(touchPoint);
    if (K == 0 || !checkpoints.front().sprite->meets(*probe)) return false;
    traceArmed = 1;
    return true;
}

void TraceLesson::pressArrow(Sprite* arrow, int glyph) {
    arrow->run(scaleTo(0.15, 0.4 * m), scaleTo(0.15, 0.5 * m));
    CallSoundAlone("MenuOpen.mp3");
    *traits.index = glyph;
    traits.reload();
}

bool TraceLesson::tappedSwatch(bool speaks) {
    for (size_t k = 0; k < swatches.size(); ++k) {
        if (!touched(swatches.at(k))) continue;
        if (speaks) CallSound(crayons.at(k).voice);
        PressPulse(swatches.at(k));
        Color_Index = static_cast<int>(k) + 1;
        return true;
    }
    return false;
}

bool TraceLesson::allPassed() const {
    return passedCount() == K;
}

int TraceLesson::passedCount() const {
    return static_cast<int>(
        std::count_if(checkpoints.begin(), checkpoints.begin() + K, [](const Checkpoint& c) { return c.passed; }));
}

void TraceLesson::runHandPath(std::span<const HandStep> path) {
    hintHand->stopAllActions();
    std::vector<Action> steps;
    for (const HandStep& step : path) {
        Vec2 fingertip = onGlyph(step.point);
        if (step.checkpoint > 0)
            fingertip = checkpoints.at(step.checkpoint - 1).sprite->position() + Vec2{step.beside, 0};
        switch (step.kind) {
            case HandStep::Put: hintHand->setPosition(handAt(fingertip)); break;
            case HandStep::Show: steps.emplace_back(show()); break;
            case HandStep::Move: steps.push_back(moveTo(step.seconds, handAt(fingertip))); break;
        }
    }
    hintHand->run(repeat(UINT64_MAX, sequence(steps)));
}

void TraceLesson::showFill() {
    if (const auto crayon = crayonColor(Color_Index)) traceFill->setColor(*crayon);
    traceFill->setOpacity(255);
}

void TraceLesson::AlertScreen() {
    cardShown = 1;
    // Two star bursts sparkle at opposite corners of the card as it grows.
    const WordCard::Place place{onCard(glyphCentre), {onCard({468, 420}), onCard({668, 220})}};
    card.emplace(*this, place, crayonColor(Color_Index), cardContent());
}

}  // namespace kiboo
