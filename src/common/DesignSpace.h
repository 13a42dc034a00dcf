#pragma once

#include "engine/Geometry.h"

namespace kiboo {

/// Every position is written in a frame of 1136 x 640 units. This maps it onto the window.
class DesignSpace {
public:
    static constexpr Size frame{1136, 640};
    /// A design point beyond the edge of every window, out of every finger's reach: what waits for its turn is parked
    /// there.
    static constexpr Vec2 offScreen{2000, 2000};

    /// `tabletOffsetY` is the pixels by which `P` lifts a point on a tablet.
    DesignSpace(Size window, int tabletOffsetY);

    /// Stretches the frame over the window.
    Vec2 GetPositionMin(Vec2 point) const { return {point.x * designScaleX, point.y * designScaleY}; }
    /// Keeps the frame's shape: it is centred across the window, and stands on its bottom edge.
    Vec2 GetPositionMinCompress(Vec2 point) const;

    /// Short for the two above.
    Vec2 raw(double x, double y) const { return GetPositionMin({x, y}); }
    Vec2 raw(Vec2 point) const { return GetPositionMin(point); }
    Vec2 P(double x, double y) const { return GetPositionMinCompress({x, y}); }
    Vec2 P(Vec2 point) const { return GetPositionMinCompress(point); }
    /// Across as `P`, up as `raw`: what twinkles or floats beside a piece placed by `P` stays beside it on a window
    /// wider than 16:9, and keeps its plain height on a tablet.
    Vec2 besideFrame(double x, double y) const { return {P(x, y).x, raw(x, y).y}; }
    /// `point`, or `onTablet` on a tablet-sized window, each as `P` places it.
    Vec2 P(Vec2 point, Vec2 onTablet) const {
        const Vec2 chosen = IsTabletSize() ? onTablet : point;
        return P(chosen);
    }

    Vec2 windowCentre() const { return winSize.centre(); }
    Scale stretched() const { return {designScaleX, designScaleY}; }

    /// Whether the window is about 4:3, or taller. 1366 x 768 has a tablet's height, but no room for a tablet's lift.
    bool hasTabletShape() const { return winSize.height >= 0.74 * winSize.width; }
    /// A window of a tablet's shape is laid out as a tablet, whatever its size.
    bool IsTabletSize() const;
    bool IsTabletSizeWide() const;

    const Size winSize;
    const float designScaleX;
    const float designScaleY;
    const float designScaleMin;
    const float designScaleAvg;
    /// `designScaleY`, but on a window taller than 4:3 that of the 4:3 window of the same width: what a layout that
    /// follows the window's height goes by, so that the height beyond 4:3 does not pull it across.
    const float designScaleYWithin4by3;
    /// The scale of ordinary sprites: short for `designScaleMin`.
    const float m;
    const int tabletOffsetY;
};

}  // namespace kiboo
