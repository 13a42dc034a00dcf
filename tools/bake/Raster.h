#pragma once

#include <filesystem>

#include "bake/Sheets.h"

namespace kiboo::bake {

/// Whether `png` was baked from exactly this drawing.
bool isFresh(const Drawing& drawing, const std::filesystem::path& png);

/// Draws it into a PNG whose header tells the game its size in design units and where its ink is. Throws on failure.
void rasterise(const Drawing& drawing, const std::filesystem::path& png);

}  // namespace kiboo::bake
