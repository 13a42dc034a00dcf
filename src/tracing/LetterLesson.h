#pragma once

#include <string>

#include "tracing/LetterCard.h"
#include "tracing/TraceLesson.h"

namespace kiboo {

/// What the capitals and the small letters share: the strip of 26 letters along the top, the arrows either side of the
/// letter, the cheer before the card, and a card that says the letter and its word. Each alphabet says where its strip
/// and arrows stand, and which strokes earn a hint.
class LetterLesson : public TraceLesson {
public:
    /// In what the two alphabets differ, beyond the lesson's traits.
    struct Alphabet {
        char first;           ///< the letter of index 1
        const char* stencil;  ///< the stencil's file is this, the letter and ".png"
        const char* guide;
        Vec2 stripStart;  ///< plainly scaled
        double stripStep;
        float stripFontSize;
        double stripScale;
        double prevArrowX;  ///< plainly scaled
    };

protected:
    static constexpr int letterCount = 26;

    LetterLesson(const Traits& traits, const Alphabet& alphabet) : TraceLesson(traits), alphabet(alphabet) {}

    void setUp() override;
    int shown() const { return *traits.index; }
    std::string letter(int index) const { return {static_cast<char>(alphabet.first + index - 1)}; }

    /// Shows the letter of the index with its checkpoints and demonstration; no letter only clears the trace.
    template <class Letter>
    void showLetter(const Letter* shownLetter) {
        if (!shownLetter) return CallNextLevel(std::nullopt);
        const std::string name = letter(shown());
        CallNextLevel(Glyph{.trace = alphabet.stencil + name + ".png",
                            .dotted = alphabet.guide + name + ".png",
                            .points = shownLetter->points,
                            .runs = {{1, static_cast<int>(shownLetter->points.size())}},
                            .demonstration = {shownLetter->demonstration.begin(), shownLetter->demonstration.end()}});
        preloadReward({shownLetter->card.picture});
    }
    virtual void buildArrows();
    /// Turns to the letter before or after, at the ends of the alphabet no further.
    bool pressedArrow();

    void FillColortoAll() override;
    /// The card of the letter of the index.
    virtual const LetterCard& shownCard() const = 0;
    WordCard::Content cardContent() const override;

    std::array<Label*, letterCount> letterLabels{};
    Sprite* prevArrow = nullptr;
    Sprite* nextArrow = nullptr;

private:
    void buildStrip() override;

    const Alphabet& alphabet;
};

}  // namespace kiboo
