/*
 * Derives the scales from the window once; later ones use earlier ones, so member order matters.
 */
#include "common/DesignSpace.h"

namespace kiboo {

DesignSpace::DesignSpace(Size window, int tabletOffsetY)
    : winSize(window),
      designScaleX(window.width / frame.width),
      designScaleY(window.height / frame.height),
      designScaleMin(std::min(designScaleX, designScaleY)),
      designScaleAvg((designScaleX + designScaleY) / 2),
      designScaleYWithin4by3(window.height * 4 > window.width * 3 ? window.width * 3 / 4 / frame.height : designScaleY),
      m(designScaleMin),
      tabletOffsetY(tabletOffsetY) {}

// On 1024 x 768 the scales are 0.901 and 1.2: `m` is 0.901, the margin across is 0, and the tablet
// offset is added.
Vec2 DesignSpace::GetPositionMinCompress(Vec2 point) const {
    return point * m + Vec2{(designScaleX - m) * frame.width / 2, IsTabletSize() ? tabletOffsetY : 0};
}

bool DesignSpace::IsTabletSize() const {
    return hasTabletShape();
}

bool DesignSpace::IsTabletSizeWide() const {
    return hasTabletShape();
}

}  // namespace kiboo
