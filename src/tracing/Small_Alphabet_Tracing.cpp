/*
 * Runs the tracing lesson for the small letters, chosen by Tool_Index_Small, counted from 1. The
 * base class loads the letter through CallNextLevel, then sends touches to TouchOnSprite and the
 * lifts of an unfinished letter to strokeLogic. Tracing sets a checkpoint's passed flag and
 * strokeLogic its marked flag, so that a stroke earns its hint once.
 */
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
    .hand = HintHand::picture,
    .handTip = HintHand::fingertip,
    .checkpointCount = 13,
    .checkpointScale = 3,
    .traceAreaScale = 0.8,
    .guideDrop = 5,
    .swatchScale = 0.95,
    .swatchTop = 520,
    .probeStart = {107000, 110},
};

constexpr LetterLesson::Alphabet smallAlphabet{.first = 'a',
                                               .stencil = "Small_Trace_",
                                               .guide = "Small_Dotted_",
                                               .stripStart = {46, 613},
                                               .stripStep = 42,
                                               .stripFontSize = 40,
                                               .stripScale = 1.32,
                                               .prevArrowX = 288};

const SmallLetter* currentLetter() {
    // An index outside the table gives null, and showLetter then only clears the trace and leaves
    // K at 0.
    if (Tool_Index_Small < 1 || Tool_Index_Small > std::ssize(smallLetters)) return nullptr;
    return &smallLetters.at(Tool_Index_Small - 1);
}

}  // namespace

Small_Alphabet_Tracing::Small_Alphabet_Tracing() : LetterLesson(smallLetterTraits, smallAlphabet) {}

void Small_Alphabet_Tracing::CallNextLevel() {
    showLetter(currentLetter());
}

// Arming and the arrows come first; the back button, the swatches and the strip are asked whatever they found.
void Small_Alphabet_Tracing::TouchOnSprite() {
    if (!armed()) pressedArrow();
    if (touched(backBtn)) {
        CallSoundAlone("MenuOpen.mp3");
        backBtn->run(scaleTo(0.15, 0.9 * m), scaleTo(0.15, m));
        SceneManager::OnStudyLevelScreen();
        return;
    }
    if (!tappedSwatch(false)) tappedStrip(letterLabels);
}

// The first stroke that is wholly passed earns the hint for the next, or hides the hand after the last.
bool Small_Alphabet_Tracing::strokeLogic() {
    for (const SmallStroke& stroke : currentLetter()->strokes) {
        // Strokes count checkpoints from 1 and include the last: a stroke from 4 to 6 takes
        // elements 3 to 5, with the end iterator at 6.
        const auto first = checkpoints.begin() + stroke.first - 1;
        const auto last = checkpoints.begin() + stroke.last;
        if (!std::all_of(first, last, [](const Checkpoint& c) { return c.passed && !c.marked; })) continue;
        std::for_each(first, last, [](Checkpoint& c) { c.marked = true; });
        if (stroke.hint.empty()) {
            hintHand.dismiss();
        } else {
            runHandPath(stroke.hint);
        }
        // One stroke is handled a lift. If a drag passes two and others remain, the second is
        // found at the next lift, when the first is already marked.
        break;
    }
    // Hints do not hold back the finish here; onGestureEnded goes on to allPassed.
    return true;
}

void Small_Alphabet_Tracing::onKeyReleased(int keyCode) {
    if (keyCode == backKey) SceneManager::OnStudyLevelScreen();
}

const LetterCard& Small_Alphabet_Tracing::shownCard() const {
    // The card comes up only after checkpoints were passed, so the letter exists.
    return currentLetter()->card;
}

}  // namespace kiboo
