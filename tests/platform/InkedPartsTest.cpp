#include "engine/Director.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "platform/Files.h"
#include "platform/Machine.h"
#include "support/Play.h"

namespace kiboo {
namespace {

// A large picture that is mostly clear, laid over a backdrop so that its soft edges blend with something.
class MostlyClear final : public Application {
public:
    MostlyClear(std::string file, const Placement& placement) : file(std::move(file)), placement(placement) {}

    SurfaceAttributes surfaceAttributes() const override { return {}; }
    bool launch() override {
        auto layer = std::make_unique<Layer>();
        layer->addChild(std::make_unique<Sprite>("Playground_Baby_BG.png"), {.at = {568, 320}, .scale = 0.667});
        layer->addChild(std::make_unique<Sprite>(file), placement);
        director().replaceScene(std::make_unique<Scene>(std::move(layer)));
        return true;
    }
    void pause() override {}
    void resume() override {}

private:
    std::string file;
    Placement placement;
};

struct Laid {
    const char* file;
    Placement placement;
};

// Drawn as its inked parts alone, a picture looks as it does drawn whole: upright or mirrored, larger or smaller,
// partly out of the window, and turned, when it is drawn whole.
TEST(InkedParts, LookAsTheWholePicture) {
    const auto laid = std::to_array<Laid>({
        {"SchoolBus2.png", {.at = {568, 320}}},
        {"SchoolBus2.png", {.at = {300, 200}, .scale = 0.55, .flipped = true}},
        {"hichkoShadow1.png", {.at = {700, 250}, .scale = 1.7}},
        {"hichkoShadow1.png", {.at = {568, 320}, .scale = 0.8, .rotation = 20}},
    });
    for (const Laid& picture : laid) {
        SCOPED_TRACE(picture.file);
        const TemporaryFolder data;
        MostlyClear game(picture.file, picture.placement);
        Machine machine(game, {.screen = Machine::Screen::Offscreen,
                               .size = {1136, 640},
                               .assetFolder = usualAssetFolder(),
                               .dataFolder = data.path,
                               .journal = {}});
        machine.finishLoading();
        machine.drawFrame();
        const PicturePtr shown = services().textures.picture(picture.file);
        float partsArea = 0;
        for (const Rect& part : shown->parts) partsArea += part.width() * part.height();
        ASSERT_LT(partsArea, 0.5F * shown->ink.width() * shown->ink.height()) << "its parts leave out little";

        const Shot byParts = machine.shot();
        const std::vector<Rect> parts = std::exchange(shown->parts, {});
        const Shot whole = machine.shot();
        ASSERT_EQ(byParts.rgba.size(), whole.rgba.size());
        // Where two parts meet, the device may sample a pixel a hair apart from where it samples the whole quad,
        // and round it to the next level: one level is all that a seam may cost.
        size_t differing = 0;
        int most = 0;
        for (size_t at = 0; at < whole.rgba.size(); ++at) {
            const int by = std::abs(int{byParts.rgba[at]} - int{whole.rgba[at]});
            differing += by > 1;
            most = std::max(most, by);
        }
        EXPECT_EQ(differing, 0U) << "at most " << most << " apart";
        shown->parts = parts;
    }
}

}  // namespace
}  // namespace kiboo
