#pragma once

#include "tracing/LetterLesson.h"

namespace kiboo {

/// Tracing the capital letters, A to Z, with a hint for each stroke as the last one is done.
class Learn_Alphabet_Trace : public LetterLesson {
public:
    Learn_Alphabet_Trace();

private:
    void setUp() override;
    void buildArrows() override;
    void CallNextLevel() override;
    Vec2 onGlyph(Vec2 point) const override { return GetPositionMinLetter(point, true); }

    void TouchOnSprite() override;
    bool strokeLogic() override;
    const LetterCard& shownCard() const override;
};

}  // namespace kiboo
