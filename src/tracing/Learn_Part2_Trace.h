#pragma once

#include "tracing/TraceLesson.h"

namespace kiboo {

/// Tracing the numbers 1 to 20. The swatches say their colour, and a finished number is cheered with stars.
class Learn_Part2_Trace : public TraceLesson {
public:
    Learn_Part2_Trace();

private:
    void setUp() override;
    void buildStrip() override;
    void CallNextLevel() override;

    void TouchOnSprite() override;

    void FillColortoAll() override;
    WordCard::Content cardContent() const override;

    std::array<Label*, 20> numberLabels{};
};

}  // namespace kiboo
