#pragma once

#include "tracing/WordCard.h"

namespace kiboo {

/// What the word card of a letter shows and says.
struct LetterCard {
    const char* picture;
    double pictureScale;
    const char* letterSound;
    const char* wordSound;
    Vec2 letterAt{120, 305};
    double letterScale = 1;
};

/// The letter in the crayon's colour, "For" and the picture; the letter, "for" and the word are spoken in turn.
inline WordCard::Content letterCardContent(const std::string& letter, const LetterCard& card, bool isLast) {
    return {.big = {letter, "Arial Bold.ttf", 270, card.letterAt, card.letterScale},
            .small = {"For", "Arial Bold.ttf", 60, {160, 160}},
            .picture = card.picture,
            .pictureScale = card.pictureScale,
            .voices = {{0.8, card.letterSound}, {1.5, "Four.mp3"}, {2.2, card.wordSound}},
            .isLast = isLast,
            .spreadsButtons = isLast};
}

}  // namespace kiboo
