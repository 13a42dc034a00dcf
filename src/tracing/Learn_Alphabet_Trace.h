#pragma once

#include "tracing/TraceLesson.h"

namespace kiboo {

/// Tracing the capital letters, A to Z, with a hint for each stroke as the last one is done.
class Learn_Alphabet_Trace : public TraceLesson {
public:
    Learn_Alphabet_Trace();

private:
    void setUp() override;
    void buildStrip();
    void buildArrows();
    void CallNextLevel();
    Vec2 onGlyph(Vec2 point) const override { return GetPositionMinLetter(point, true); }

    void TouchOnSprite() override;
    bool strokeLogic() override;

    void FillColortoAll() override;
    WordCard::Content cardContent() const override;

    std::array<Label*, 26> letterLabels{};
    Sprite* prevArrow = nullptr;
    Sprite* nextArrow = nullptr;
};

}  // namespace kiboo
