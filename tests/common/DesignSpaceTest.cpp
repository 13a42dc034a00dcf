#include "common/DesignSpace.h"
#include "support/Play.h"

namespace kiboo {
namespace {

struct Window {
    Size size;
    bool isTablet;       ///< both `IsTabletSize` and `IsTabletSizeWide`
    Vec2 centreOfFrame;  ///< where P(568, 320) lands, with a tablet lift of 70
};

// 1366 x 768 and 1024 x 600 have a tablet's height or width but not its shape: lifting them put heads, and the
// breakfast's only way forward, out of the window. A window of a tablet's shape is one at any size, 5:4 too.
constexpr std::array<Window, 11> windows{{
    {{1136, 640}, false, {568, 320}},
    {{2400, 1080}, false, {1200, 540}},
    {{1280, 800}, false, {640, 360.5634}},
    {{1366, 768}, false, {683, 384}},
    {{1024, 600}, false, {512, 288.4507}},
    {{1024, 768}, true, {512, 288.4507 + 70}},
    {{2048, 1536}, true, {1024, 576.9014 + 70}},
    {{1024, 1366}, true, {512, 288.4507 + 70}},
    {{1280, 1024}, true, {640, 360.5634 + 70}},
    {{2732, 2048}, true, {1366, 769.5775 + 70}},
    {{1440, 1080}, true, {720, 405.6338 + 70}},
}};

TEST(DesignSpace, LiftsOnlyTabletShapedWindowsAndKeepsTheFrameCentredAcross) {
    for (const Window& window : windows) {
        const DesignSpace space(window.size, 70);
        EXPECT_EQ(space.IsTabletSize(), window.isTablet) << window.size;
        EXPECT_EQ(space.IsTabletSizeWide(), window.isTablet) << window.size;
        EXPECT_THAT(space.P(568, 320), IsNear(window.centreOfFrame, 0.01)) << window.size;
        EXPECT_THAT(space.raw(1136, 640), IsNear(Vec2{window.size.width, window.size.height}, 0.01)) << window.size;
    }
}

TEST(DesignSpace, ScalesOrdinarySpritesByTheSmallerSide) {
    const DesignSpace wide({2560, 1080}, 0);
    EXPECT_FLOAT_EQ(wide.m, 1.6875F);
    EXPECT_NEAR(wide.P(0, 0).x, (2560.0 / 1136 - 1.6875) * 568, 0.01);
    const DesignSpace tall({2048, 1536}, 0);
    EXPECT_FLOAT_EQ(tall.m, 2048.0F / 1136);
    EXPECT_FLOAT_EQ(tall.designScaleAvg, (2048.0F / 1136 + 2.4F) / 2);
}

}  // namespace
}  // namespace kiboo
