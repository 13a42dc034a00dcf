/*
 * Covers the scene, locks its input and lets timers on the added sprites undo both.
 */
#include "common/InstructionBanner.h"

#include "engine/Label.h"

namespace kiboo {

void showInstructionBanner(SceneTemplate& scene, const std::string& words, Action onReady) {
    Sprite* bannerDim = scene.addBackground("Loddig_bg.png", 1200);
    Sprite* bannerPanel =
        scene.add("Alert_Task.png", {.at = scene.windowCentre(), .scale = scene.m, .z = 1210, .opacity = 0});
    auto* instructionLabel =
        bannerPanel->add<Label>({words, "ARLRDBD_0.TTF", 70}, {.at = {229, 146}, .z = 1220, .color = black});

    scene.TouchEnable(false);
    bannerDim->run(wait(4.4), removeSelf());
    instructionLabel->run(wait(4.4), removeSelf());
    // Input returns and `onReady` runs 0.9 s before the cover and the words go. The panel, at
    // opacity 0, only carries the words and this timer.
    bannerPanel->run(wait(3.5), scene.touchOn(), std::move(onReady));
}

}  // namespace kiboo
