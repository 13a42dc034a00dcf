#pragma once

#include "tracing/LetterLesson.h"

namespace kiboo {

/// Tracing the small letters, a to z. The letter stands in the middle of the window, and the device's back key leaves.
class Small_Alphabet_Tracing : public LetterLesson {
public:
    Small_Alphabet_Tracing();

private:
    void CallNextLevel() override;
    /// As the letter's picture is placed: about the window's centre, at the scale of sprites.
    Vec2 onGlyph(Vec2 point) const override { return windowCentre() + (point - Vec2{568, 320}) * m; }
    /// The card stands in the middle of the window, and its stars are placed with the window's own shape.
    Vec2 onCard(Vec2 point) const override { return GetPositionMin(point); }

    void TouchOnSprite() override;
    bool strokeLogic() override;
    void onKeyReleased(int keyCode) override;
    const LetterCard& shownCard() const override;
};

}  // namespace kiboo
