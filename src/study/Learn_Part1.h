#pragma once

#include <array>

#include "common/SceneTemplate.h"
#include "engine/Label.h"

namespace kiboo {

/// What one alphabet flashcard shows and says.
struct Flashcard {
    static constexpr size_t mostFrames = 10;

    const char* word;
    /// The picture's frames in playing order, repeated from the card's start; one frame stands still.
    std::array<const char*, mostFrames> frames;
    Seconds perFrame;
    const char* nameVoice;
    bool squashes = false;  ///< the one picture squashes and stretches instead

    size_t frameCount() const { return static_cast<size_t>(std::ranges::find(frames, nullptr) - frames.begin()); }
};

/// A to Z: the capital and small letter grow in and are said, "For" follows, then the word's picture jumps in and is
/// named. Two page buttons, labelled with the neighbouring letters, turn the cards.
class Learn_Part1 final : public SceneTemplate {
public:
    static const std::array<Flashcard, 26> flashcards;

private:
    void setUp() override;
    void buildCard();
    void buildButtons();
    Sprite* addPageButton(Vec2 point, Vec2 labelAt, bool flipped, Label*& label);

    void CallNextLevel();
    void keepCardsAround(int card);
    void turnBackground();
    void showCard(char letter, const Flashcard& card);
    float wordScale() const;
    void TouchOnSprite() override;
    void switchMusic();
    void press(Node* button);

    Sprite* bgBack = nullptr;
    Sprite* bgFront = nullptr;
    Label* forLabel = nullptr;
    Label* wordLabel = nullptr;
    Sprite* nextPageBtn = nullptr;
    Label* nextPageLabel = nullptr;
    Sprite* prevPageBtn = nullptr;
    Label* prevPageLabel = nullptr;
    Sprite* cardPicture = nullptr;
    Sprite* capitalLetter = nullptr;
    Sprite* smallLetter = nullptr;
    Sprite* backBtn = nullptr;
    std::vector<PicturePtr> cardsAround;
};

}  // namespace kiboo
