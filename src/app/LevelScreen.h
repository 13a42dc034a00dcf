#pragma once

#include <array>

#include "common/SceneTemplate.h"

namespace kiboo {

/// The chapter menu: five cards, of which card `NEXT` is in the middle.
class LevelScreen final : public SceneTemplate {
    static constexpr int chapterCount = 5;

    void setUp() override;
    Sprite* card(int chapter) const { return cards.at(chapter - 1); }
    Vec2 placeOf(int chapter) const;
    void dimArrows();

    void TouchOnSprite() override;
    void slide(int direction, Sprite* arrow);
    /// 0 when the point is on none.
    int chapterAt(Vec2 point) const;
    /// Opens the chapter at `choicePoint`, when a card's press has ended.
    void SoundCheck();

    std::array<Sprite*, chapterCount> cards{};
    Sprite* backBtn = nullptr;
    Sprite* rightArrow = nullptr;
    Sprite* leftArrow = nullptr;
    Vec2 choicePoint;  ///< where the last landing was that no pressing finger held
};

}  // namespace kiboo
