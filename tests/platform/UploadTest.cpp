#include "engine/Director.h"
#include "engine/Sprite.h"
#include "platform/Files.h"
#include "platform/Machine.h"
#include "support/Play.h"

namespace kiboo {
namespace {

// The title's backdrop, about 9 MB of pixels: several frames' share of the graphics device.
constexpr const char* largePicture = "SPlash_BG.png";

// A screen with nothing on it but the large picture, hidden until asked.
class Backdrop final : public Application {
public:
    SurfaceAttributes surfaceAttributes() const override { return {}; }
    bool launch() override {
        auto layer = std::make_unique<Layer>();
        picture = layer->addChild(std::make_unique<Sprite>(largePicture), {.at = {568, 320}});
        picture->setVisible(false);
        director().replaceScene(std::make_unique<Scene>(std::move(layer)));
        return true;
    }
    void pause() override {}
    void resume() override {}

    Sprite* picture = nullptr;
};

// What the window shows once the picture appears, after it has been sent in strips over that many frames.
Shot shownAfter(int hiddenFrames) {
    const TemporaryFolder data;
    Backdrop game;
    Machine machine(game, {.screen = Machine::Screen::Offscreen,
                           .assetFolder = usualAssetFolder(),
                           .dataFolder = data.path,
                           .journal = {}});
    machine.finishLoading();
    for (int frame = 0; frame < hiddenFrames; ++frame) machine.drawFrame();
    game.picture->setVisible(true);
    return machine.shot();
}

// A picture that went to the device a strip at a time looks as one that went at once, whether it is shown with only
// some of its strips there or with all.
TEST(PictureUpload, InStripsLooksAsAtOnce) {
    const Shot atOnce = shownAfter(0);
    EXPECT_NE(atOnce.at({568, 320}), black);
    for (const int frames : {1, 3, 12}) {
        const Shot inStrips = shownAfter(frames);
        EXPECT_TRUE(inStrips.rgba == atOnce.rgba) << "after " << frames << " frames";
    }
}

}  // namespace
}  // namespace kiboo
