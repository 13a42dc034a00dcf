/*
 * Runs the tracing lesson for the capital letters, with Tool_Index, counted from 1, choosing the
 * letter. The base class builds the scene and calls CallNextLevel, which loads the letter's
 * checkpoints and demonstration. Touches then go through TouchOnSprite, and a lifted finger on an
 * unfinished letter reaches strokeLogic, which picks the next hint and may hold back the finish.
 */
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
    .traceAreaScale = 0.8,
    .guideDrop = 0,
    .swatchScale = 1,
    .swatchTop = 530,
    .probeStart = {107000, 110},
};

// LetterLesson holds this by reference, so it needs static storage or it would dangle while the
// scene lives.
constexpr LetterLesson::Alphabet capitalAlphabet{.first = 'A',
                                                 .stencil = "Trace_",
                                                 .guide = "Doted_",
                                                 .stripStart = {58, 610},
                                                 .stripStep = 41,
                                                 .stripFontSize = 42,
                                                 .stripScale = 1.25,
                                                 .prevArrowX = 238};

const CapitalLetter* currentLetter() {
    if (Tool_Index < 1 || Tool_Index > std::ssize(capitalLetters)) return nullptr;
    return &capitalLetters.at(Tool_Index - 1);
}

}  // namespace

Learn_Alphabet_Trace::Learn_Alphabet_Trace() : LetterLesson(capitalTraits, capitalAlphabet) {}

void Learn_Alphabet_Trace::setUp() {
    LetterLesson::setUp();
    InterfaceJNI::BannerHide();
}

void Learn_Alphabet_Trace::CallNextLevel() {
    showLetter(currentLetter());
}

void Learn_Alphabet_Trace::buildArrows() {
    // The base call comes first because it creates backBtn and both arrows, which the lambda below
    // reads.
    LetterLesson::buildArrows();
    // A stroke over the card must not change the letter.
    const auto clear = [this](Sprite* arrow, const Node* otherArrow) {
        std::vector<const Node*> others{backBtn, otherArrow};
        others.insert(others.end(), swatches.begin(), swatches.end());
        others.insert(others.end(), letterLabels.begin(), letterLabels.end());
        clearOfCard(arrow, others);
    };
    // The next arrow is tested second, against the place the previous arrow may just have moved
    // to.
    clear(prevArrow, nextArrow);
    clear(nextArrow, prevArrow);
}

void Learn_Alphabet_Trace::TouchOnSprite() {
    if (armed()) return;
    if (pressedArrow()) return;
    if (touched(backBtn)) {
        CallSoundAlone("MenuOpen.mp3");
        backBtn->run(scaleTo(0.15, 0.8 * m), scaleTo(0.15, 0.9 * m));
        InterfaceJNI::IntertialCall();
        SceneManager::OnStudyLevelScreen();
        return;
    }
    if (!tappedSwatch(false)) tappedStrip(letterLabels);
}

// The first stroke that is wholly passed earns the hint for the next, one stroke a lift.
bool Learn_Alphabet_Trace::strokeLogic() {
    // Not null here: without a letter K stays 0, and onGestureEnded returns before asking.
    const CapitalLetter* letter = currentLetter();
    for (size_t s = 0; s < letter->strokes.size(); ++s) {
        const CapitalStroke& stroke = letter->strokes[s];
        const auto done = [&](int k) { return checkpoints.at(k - 1).passed && !checkpoints.at(k - 1).marked; };
        if (!std::ranges::all_of(stroke.checkpoints, done)) continue;
        for (const int k : stroke.checkpoints) checkpoints.at(k - 1).marked = true;
        runHandPath(stroke.hint);
        // False puts off the fill even when all checkpoints are passed. With the flag set, the
        // lift that completes strokes[0] cannot finish the letter; at the next lift that stroke is
        // marked, fails the test above and no longer holds it back.
        return !(s == 0 && letter->finishesAtALaterLift);
    }
    return true;
}

const LetterCard& Learn_Alphabet_Trace::shownCard() const {
    return currentLetter()->card;
}

}  // namespace kiboo
