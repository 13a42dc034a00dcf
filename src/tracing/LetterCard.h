#pragma once

#include "engine/Geometry.h"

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

}  // namespace kiboo
