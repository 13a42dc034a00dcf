#include "tracing/Learn_Alphabet_Trace.h"

#include "common/GameIndices.h"
#include "tracing/CapitalLetters.h"

namespace kiboo {
namespace {

constexpr TraceLesson::Traits capitalTraits{
    .index = &Tool_Index,
    .reload = SceneManager::OnLearn_Alphabet_Trace,
    .homeAsksInterstitial = false,
    .background = "BG_nail.png",
    .header = "Header_Penel.png",
    .fill = "Aplpha_Trace_BG.png",
    .firstTrace = "Trace_A.png",
    .firstGuide = "Doted_A.png",
    .hand = "TraceHand.png",
    .handTip = {},
    .checkpointCount = 10,
    .checkpointScale = 3,
    .traceAreaScale = 0.75,
    .guideDrop = 0,
    .swatchScale = 1,
    .swatchTop = 530,
    .probeStart = {107000, 110},
};

constexpr int letterCount = 26;

const CapitalLetter* currentLetter() {
    if (Tool_Index < 1 || Tool_Index > letterCount) return nullptr;
    return &capitalLetters.at(Tool_Index - 1);
}

std::string capital(int index) {
    return {static_cast<char>('A' + index - 1)};
}

}  // namespace

Learn_Alphabet_Trace::Learn_Alphabet_Trace() : TraceLesson(capitalTraits) {}

void Learn_Alphabet_Trace::setUp() {
    buildRoom();
    buildStrip();
    buildTrace();
    buildSwatches();
    buildProbe();
    CallNextLevel();
    buildArrows();
    InterfaceJNI::BannerHide();
}

void Learn_Alphabet_Trace::buildStrip() {
    for (int i = 1; i <= letterCount; ++i) {
        letterLabels.at(i - 1) =
            add<Label>({capital(i), "Arial Bold.ttf", 42}, {.at = raw(58 + 41 * (i - 1), 610), .scale = 1.25 * m});
    }
}

void Learn_Alphabet_Trace::CallNextLevel() {
    const CapitalLetter* letter = currentLetter();
    if (!letter) return TraceLesson::CallNextLevel(std::nullopt);
    const std::string name = capital(Tool_Index);
    TraceLesson::CallNextLevel(Glyph{.trace = "Trace_" + name + ".png",
                                     .dotted = "Doted_" + name + ".png",
                                     .points = letter->points,
                                     .runs = {{1, static_cast<int>(letter->points.size())}},
                                     .demonstration = {letter->demonstration.begin(), letter->demonstration.end()}});
    preloadReward({letter->card.picture});
}

void Learn_Alphabet_Trace::buildArrows() {
    backBtn = addBackButton(raw(45, 530), 0, 0.9);
    prevArrow = add("next_icon.png", {.at = raw(238, 320), .scale = 0.5 * m, .flipped = true});
    nextArrow = add("next_icon.png", {.at = raw(848, 320), .scale = 0.5 * m});
    // A stroke over the card must not change the letter.
    const auto clear = [this](Sprite* arrow, const Node* otherArrow) {
        std::vector<const Node*> others{backBtn, otherArrow};
        others.insert(others.end(), swatches.begin(), swatches.end());
        others.insert(others.end(), letterLabels.begin(), letterLabels.end());
        clearOfCard(arrow, others);
    };
    clear(prevArrow, nextArrow);
    clear(nextArrow, prevArrow);
    if (Tool_Index == 1) prevArrow->setOpacity(170);
    if (Tool_Index == letterCount) nextArrow->setOpacity(170);
}

void Learn_Alphabet_Trace::TouchOnSprite() {
    if (armed()) return;
    if (touched(prevArrow)) return pressArrow(prevArrow, std::max(Tool_Index - 1, 1));
    if (touched(nextArrow)) return pressArrow(nextArrow, Tool_Index > 24 ? letterCount : Tool_Index + 1);
    if (touched(backBtn)) {
        audio().stopAllEffects();
        backBtn->run(scaleTo(0.15, 0.8 * m), scaleTo(0.15, 0.9 * m));
        CallSound("MenuOpen.mp3");
        InterfaceJNI::IntertialCall();
        SceneManager::OnStudyLevelScreen();
        return;
    }
    if (!tappedSwatch(false)) tappedStrip(letterLabels);
}

// The first stroke that is wholly passed earns the hint for the next, one stroke a lift.
bool Learn_Alphabet_Trace::strokeLogic() {
    const CapitalLetter* letter = currentLetter();
    for (size_t s = 0; s < letter->strokes.size(); ++s) {
        const CapitalStroke& stroke = letter->strokes[s];
        const auto done = [&](int k) { return checkpoints.at(k - 1).passed && !checkpoints.at(k - 1).marked; };
        if (!std::ranges::all_of(stroke.checkpoints, done)) continue;
        for (const int k : stroke.checkpoints) checkpoints.at(k - 1).marked = true;
        runHandPath(stroke.hint);
        return !(s == 0 && letter->finishesAtALaterLift);
    }
    return true;
}

void Learn_Alphabet_Trace::FillColortoAll() {
    showFill();
    run(sound("cheer_star.mp3"), wait(0.6), wait(0.2), call(&Learn_Alphabet_Trace::AlertScreen));
}

WordCard::Content Learn_Alphabet_Trace::cardContent() const {
    return letterCardContent(capital(Tool_Index), currentLetter()->card, Tool_Index == letterCount);
}

}  // namespace kiboo
