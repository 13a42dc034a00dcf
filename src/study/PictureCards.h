#pragma once

#include <array>

#include "common/SceneTemplate.h"
#include "engine/Label.h"

namespace kiboo {

/// What tells one set of picture cards from the other.
struct CardSet {
    const char* pictureFormat;  ///< printf format of a card's picture, with its number
    const char* nameFormat;     ///< and of the sound of its name
    /// Its name stops every other sound first, a voice follows two seconds after each showing and each tap, and a tap
    /// sends sound icons up beside the picture.
    bool speaks;
    /// The advertisement is asked for before the study menu opens, and the banner before the music rests.
    bool asksBeforeLeaving;
    float parkedY;  ///< of the settings buttons, far above the window
};

/// Ten large picture cards, paged with two arrows, that say their names. There is no task and no end: back leaves.
class PictureCards : public SceneTemplate {
public:
    static constexpr int cardCount = 10;

protected:
    explicit PictureCards(const CardSet& set) : set(set) {}

private:
    struct SoundIcon {
        Vec2 start;
        Vec2 top;
        Seconds rise;
        Vec2 reset;
    };
    static constexpr int iconCount = 4;
    static constexpr int active = 255;
    static constexpr int dimmed = 200;

    void setUp() override;
    void buildCards();
    std::string pictureOf(int card) const;
    std::string nameOf(int card) const;
    Vec2 PosC(double x, double y) const { return GetPositionMinCompress({x, y}); }

    void CallNextLevel();
    void IsScore();
    void Animal_Name();
    void AnimalVoice();
    void ShowZImage(int k);
    void StopIcon();

    void TouchOnSprite() override;
    void onKeyReleased(int keyCode) override;
    void leave();
    void tapPicture();
    void turnCard(Sprite* arrow, int by);

    const CardSet set;
    int cardIndex = 1;

    Sprite* cardPicture = nullptr;
    std::array<Sprite*, iconCount> soundIcons{};
    std::array<SoundIcon, iconCount> iconPaths{};
    Sprite* prevArrow = nullptr;
    Sprite* nextArrow = nullptr;
    Label* counterLabel = nullptr;
    Sprite* backBtn = nullptr;
};

/// Six farm animals, two wild ones and two vehicles, and what each of them says.
class AnimalSound final : public PictureCards {
public:
    AnimalSound() : PictureCards({"AnimalVehical_%d.png", "Animal_%d.mp3", true, true, 595000}) {}
};

/// Six fruits and four vegetables, named.
class FruiteSound final : public PictureCards {
public:
    FruiteSound() : PictureCards({"FruiteVeg_%d.png", "FruiteVeg_%d.mp3", false, false, 59005}) {}
};

}  // namespace kiboo
