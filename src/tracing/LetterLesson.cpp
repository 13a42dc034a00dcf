/*
 * Builds the letter strip and the two arrows, turns arrow taps into a new index and a reload, and
 * ends a finished letter with a cheer and its card. The derived alphabet lessons supply the
 * letters, the hints and the card data.
 */
#include "tracing/LetterLesson.h"

#include <algorithm>

namespace kiboo {

void LetterLesson::setUp() {
    TraceLesson::setUp();
    // The arrows come after the base set-up, since an override moves them clear of the swatches,
    // the strip and the letter's picture, which must exist by then.
    buildArrows();
}

void LetterLesson::buildStrip() {
    for (int k = 1; k <= letterCount; ++k) {
        const Vec2 at = alphabet.stripStart + Vec2{alphabet.stripStep * (k - 1), 0};
        letterLabels.at(k - 1) = add<Label>({letter(k), "Arial Bold.ttf", alphabet.stripFontSize},
                                            {.at = raw(at), .scale = alphabet.stripScale * m});
    }
}

void LetterLesson::buildArrows() {
    backBtn = addBackButton(raw(45, 530), 0, 0.9);
    // On a window wider than 16:9 the glyph keeps the frame's proportions, and the arrows keep beside it.
    const auto besideGlyph = [this](double x) { return designScaleX > designScaleY ? onGlyph({x, 320}) : raw(x, 320); };
    prevArrow = add("next_icon.png", {.at = besideGlyph(alphabet.prevArrowX), .scale = 0.5 * m, .flipped = true});
    nextArrow = add("next_icon.png", {.at = besideGlyph(848), .scale = 0.5 * m});
    if (shown() == 1) prevArrow->setOpacity(170);
    if (shown() == letterCount) nextArrow->setOpacity(170);
}

bool LetterLesson::pressedArrow() {
    if (touched(prevArrow)) {
        // A dimmed arrow still answers: at letter 1 a press gives max(0, 1) = 1 and reloads the
        // same letter.
        pressArrow(prevArrow, std::max(shown() - 1, 1));
        return true;
    }
    if (touched(nextArrow)) {
        pressArrow(nextArrow, std::min(shown() + 1, letterCount));
        return true;
    }
    return false;
}

void LetterLesson::FillColortoAll() {
    showFill();
    run(sound("cheer_star.mp3"), wait(0.8), call(&LetterLesson::AlertScreen));
}

WordCard::Content LetterLesson::cardContent() const {
    return letterCardContent(letter(shown()), shownCard(), shown() == letterCount);
}

}  // namespace kiboo
