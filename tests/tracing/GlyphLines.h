#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace kiboo {

/// A glyph's centre-line as its sheet draws it: one list of points for each stroke, in the order and direction of
/// writing, in design points with y up, a few units apart.
using Strokes = std::vector<std::vector<Vec2>>;

/// Reads the path `line-NAME` of a sheet in assets/tracing/.
Strokes glyphLine(const std::string& sheet, const std::string& name, float spacing = 6);

/// The strokes up to a share of their whole length.
Strokes firstPart(const Strokes& strokes, double share);

/// The strokes moved sideways by a distance at every point, to the left of the direction of writing (to the right
/// when negative): a finger that keeps to one edge of the stroke.
Strokes alongside(const Strokes& strokes, float by);

}  // namespace kiboo
