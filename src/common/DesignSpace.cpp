#include "common/DesignSpace.h"

namespace kiboo {
namespace {

bool isOneOf(float side, std::initializer_list<float> sides) {
    return std::ranges::find(sides, side) != sides.end();
}

}  // namespace

DesignSpace::DesignSpace(Size window, int tabletOffsetY)
    : winSize(window),
      designScaleX(window.width / frame.width),
      designScaleY(window.height / frame.height),
      designScaleMin(std::min(designScaleX, designScaleY)),
      designScaleAvg((designScaleX + designScaleY) / 2),
      m(designScaleMin),
      tabletOffsetY(tabletOffsetY) {}

Vec2 DesignSpace::GetPositionMinCompress(Vec2 point) const {
    return point * m + Vec2{(designScaleX - m) * frame.width / 2, IsTabletSize() ? tabletOffsetY : 0};
}

bool DesignSpace::IsTabletSize() const {
    return hasTabletShape() && (isOneOf(winSize.width, {1024, 2048}) || isOneOf(winSize.height, {768, 1536}));
}

bool DesignSpace::IsTabletSizeWide() const {
    return hasTabletShape() &&
           (isOneOf(winSize.width, {1024, 2048, 1536, 768}) || isOneOf(winSize.height, {2048, 1024, 768}));
}

}  // namespace kiboo
