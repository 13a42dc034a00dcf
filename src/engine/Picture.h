#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace kiboo {

/// What the engine knows of a picture. Its pixels belong to the `Graphics` that made it, and may still be on their way.
struct Picture {
    virtual ~Picture() = default;

    std::string name;
    Size size;            ///< design units, whatever the file's density
    Rect ink;             ///< the part that is not clear; only this is kept and drawn
    bool opaque = false;  ///< it has no clear pixel at all
    size_t bytes = 0;     ///< of its texture
    /// Boxes within the ink, in units, that hold all of it that is not clear. Once its graphics device has found them,
    /// a large picture that is mostly clear is drawn upright as these alone, and the clear rest costs nothing.
    std::vector<Rect> parts;
};

using PicturePtr = std::shared_ptr<Picture>;

}  // namespace kiboo
