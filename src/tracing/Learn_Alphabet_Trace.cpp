#include "tracing/Learn_Alphabet_Trace.h"

#include "common/GameIndices.h"
#include "tracing/CapitalLetters.h"

namespace kiboo {
namespace {

constexpr TraceLesson::Look lessonLook{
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
constexpr const char* menuSound = "MenuOpen.mp3";

const CapitalLetter* currentLetter() {
    if (Tool_Index < 1 || Tool_Index > letterCount) return nullptr;
    return &capitalLetters.at(Tool_Index - 1);
}

std::string capital(int index) {
    return std::string(1, static_cast<char>('A' + index - 1));
}

}  // namespace

Learn_Alphabet_Trace::Learn_Alphabet_Trace() : TraceLesson(lessonLook) {}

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
    std::vector<const Node*> others{backBtn, prevArrow, nextArrow};
    others.insert(others.end(), swatches.begin(), swatches.end());
    others.insert(others.end(), letterLabels.begin(), letterLabels.end());
    for (Sprite* arrow : {prevArrow, nextArrow}) {
        std::erase(others, arrow);
        clearOfCard(arrow, others);
        others.push_back(arrow);
    }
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
        CallSound(menuSound);
        InterfaceJNI::IntertialCall();
        SceneManager::OnStudyLevelScreen();
        return;
    }
    if (tappedSwatch(false)) return;
    for (int i = 1; i <= letterCount; ++i) {
        if (!touched(letterLabels.at(i - 1))) continue;
        Tool_Index = i;
        SceneManager::OnLearn_Alphabet_Trace();
        return;
    }
}

void Learn_Alphabet_Trace::pressArrow(Sprite* arrow, int letter) {
    arrow->run(scaleTo(0.15, 0.4 * m), scaleTo(0.15, 0.5 * m));
    audio().stopAllEffects();
    CallSound(menuSound);
    Tool_Index = letter;
    SceneManager::OnLearn_Alphabet_Trace();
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
    const LetterCard& card = currentLetter()->card;
    return {.big = {capital(Tool_Index), "Arial Bold.ttf", 270, card.letterAt, card.letterScale},
            .small = {"For", "Arial Bold.ttf", 60, {160, 160}},
            .picture = card.picture,
            .pictureScale = card.pictureScale,
            .voices = {{0.8, card.letterSound}, {1.5, "Four.mp3"}, {2.2, card.wordSound}},
            .isLast = Tool_Index == letterCount,
            .spreadsButtons = Tool_Index == letterCount};
}

void Learn_Alphabet_Trace::goHome() {
    SceneManager::OnStudyLevelScreen();
}

void Learn_Alphabet_Trace::replay() {
    SceneManager::OnLearn_Alphabet_Trace();
}

void Learn_Alphabet_Trace::next() {
    ++Tool_Index;
    SceneManager::OnLearn_Alphabet_Trace();
}

}  // namespace kiboo
