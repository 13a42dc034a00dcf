#include "tracing/Small_Alphabet_Tracing.h"

#include "common/GameIndices.h"
#include "tracing/SmallLetters.h"

namespace kiboo {
namespace {

constexpr TraceLesson::Traits smallLetterTraits{
    .index = &Tool_Index_Small,
    .reload = SceneManager::OnSmall_Alphabet_Tracing,
    .homeAsksInterstitial = false,
    .background = "BG_nail.png",
    .header = "Header_Penel.png",
    .fill = "Trace_BG_Small.png",
    .firstTrace = "Small_Trace_a.png",
    .firstGuide = "Small_Dotted_a.png",
    .hand = "Hand.png",
    .handTip = {-35, -40},
    .checkpointCount = 13,
    .checkpointScale = 3,
    .traceAreaScale = 0.75,
    .guideDrop = 5,
    .swatchScale = 0.95,
    .swatchTop = 520,
    .probeStart = {107000, 110},
};

constexpr int letterCount = 26;

const SmallLetter* currentLetter() {
    if (Tool_Index_Small < 1 || Tool_Index_Small > letterCount) return nullptr;
    return &smallLetters.at(Tool_Index_Small - 1);
}

std::string small(int index) {
    return {static_cast<char>('a' + index - 1)};
}

}  // namespace

Small_Alphabet_Tracing::Small_Alphabet_Tracing() : TraceLesson(smallLetterTraits) {}

void Small_Alphabet_Tracing::setUp() {
    buildRoom();
    buildStrip();
    buildTrace();
    buildSwatches();
    buildProbe();
    CallNextLevel();
    buildArrows();
}

void Small_Alphabet_Tracing::buildStrip() {
    for (int k = 1; k <= letterCount; ++k) {
        letterLabels.at(k - 1) =
            add<Label>({small(k), "Arial Bold.ttf", 40}, {.at = raw(46 + 42 * (k - 1), 613), .scale = 1.32 * m});
    }
}

void Small_Alphabet_Tracing::CallNextLevel() {
    const SmallLetter* letter = currentLetter();
    if (!letter) return TraceLesson::CallNextLevel(std::nullopt);
    const std::string name = small(Tool_Index_Small);
    TraceLesson::CallNextLevel(Glyph{.trace = "Small_Trace_" + name + ".png",
                                     .dotted = "Small_Dotted_" + name + ".png",
                                     .points = letter->points,
                                     .runs = {{1, static_cast<int>(letter->points.size())}},
                                     .demonstration = {letter->demonstration.begin(), letter->demonstration.end()}});
    preloadReward({letter->card.picture});
}

void Small_Alphabet_Tracing::buildArrows() {
    backBtn = addBackButton(raw(45, 530), 0, 0.9);
    prevArrow = add("next_icon.png", {.at = raw(288, 320), .scale = 0.5 * m, .flipped = true});
    nextArrow = add("next_icon.png", {.at = raw(848, 320), .scale = 0.5 * m});
    if (Tool_Index_Small == 1) prevArrow->setOpacity(170);
    if (Tool_Index_Small == letterCount) nextArrow->setOpacity(170);
}

// Arming and the arrows come first; the back button, the swatches and the strip are asked whatever they found.
void Small_Alphabet_Tracing::TouchOnSprite() {
    if (!armed()) pressedArrow();
    if (touched(backBtn)) {
        audio().stopAllEffects();
        backBtn->run(scaleTo(0.15, 0.9 * m), scaleTo(0.15, m));
        CallSound("MenuOpen.mp3");
        SceneManager::OnStudyLevelScreen();
        return;
    }
    if (!tappedSwatch(false)) tappedStrip(letterLabels);
}

bool Small_Alphabet_Tracing::pressedArrow() {
    if (touched(prevArrow)) {
        pressArrow(prevArrow, std::max(Tool_Index_Small - 1, 1));
        return true;
    }
    if (touched(nextArrow)) {
        pressArrow(nextArrow, Tool_Index_Small > 24 ? letterCount : Tool_Index_Small + 1);
        return true;
    }
    return false;
}

// The first stroke that is wholly passed earns the hint for the next, or hides the hand after the last.
bool Small_Alphabet_Tracing::strokeLogic() {
    for (const SmallStroke& stroke : currentLetter()->strokes) {
        const auto first = checkpoints.begin() + stroke.first - 1;
        const auto last = checkpoints.begin() + stroke.last;
        if (!std::all_of(first, last, [](const Checkpoint& c) { return c.passed && !c.marked; })) continue;
        std::for_each(first, last, [](Checkpoint& c) { c.marked = true; });
        if (stroke.hint.empty()) {
            hideHand();
        } else {
            runHandPath(stroke.hint);
        }
        break;
    }
    return true;
}

void Small_Alphabet_Tracing::onKeyReleased(int keyCode) {
    if (keyCode == backKey) SceneManager::OnStudyLevelScreen();
}

void Small_Alphabet_Tracing::FillColortoAll() {
    showFill();
    run(sound("cheer_star.mp3"), wait(0.6), wait(0.2), call(&Small_Alphabet_Tracing::AlertScreen));
}

WordCard::Content Small_Alphabet_Tracing::cardContent() const {
    return letterCardContent(small(Tool_Index_Small), currentLetter()->card, Tool_Index_Small == letterCount);
}

}  // namespace kiboo
