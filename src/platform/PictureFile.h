#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/Geometry.h"
#include "platform/Sdl.h"

namespace kiboo {

/// The pixel layout of every texture: a PNG's own order of bytes, which the graphics driver takes as it is.
inline constexpr Uint32 texturePixels = SDL_PIXELFORMAT_RGBA32;

/// Whether a picture of that many design units can be laid out and drawn: more than none, and at most a few times
/// the largest window's design space along each side.
constexpr bool fitsTheScreen(Size units) {
    constexpr float largest = 8192;
    return units.width > 0 && units.height > 0 && units.width <= largest && units.height <= largest;
}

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

/// Boxes of the pixels, from the top left, that hold all that is not clear, when they leave out enough to be worth
/// drawing alone; none otherwise. Each box is one of whole square cells, and reaches a pixel past any ink so that
/// smoothing finds its edge.
std::vector<SDL_Rect> inkedParts(const SDL_Surface& pixels);

}  // namespace kiboo
