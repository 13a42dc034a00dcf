#pragma once

#include <filesystem>
#include <optional>

#include "engine/Geometry.h"
#include "platform/Sdl.h"

namespace kiboo {

/// The pixel layout of every texture: a PNG's own order of bytes, which the graphics driver takes as it is.
inline constexpr Uint32 texturePixels = SDL_PIXELFORMAT_RGBA32;

/// A PNG file whose header has been read. The bake tool notes its size and its ink there; any other PNG counts one
/// pixel a unit, all of it ink. Faults are reported as bad assets.
struct PictureFile {
    std::filesystem::path path;
    Size size;  ///< design units
    Size pixels;
    SDL_Rect ink{};  ///< pixels from the top left
    bool opaque = false;

    static std::optional<PictureFile> open(const std::filesystem::path& path);

    Rect inkInUnits() const;
    /// The ink's pixels. It is slow, and safe on any thread.
    Surface decode() const;
};

}  // namespace kiboo
