/*
 * Wraps an offscreen picture in a node. Clearing and painting each fill a draw list of the
 * target's size and hand it to the graphics device at once. Saving reads the pixels back, then
 * encodes and writes them as a background job.
 */
#include "engine/RenderTarget.h"

#include "engine/Services.h"

namespace kiboo {

RenderTarget::RenderTarget(Size pixels) : picture(services().graphics.createTarget(pixels)) {
    setSize(picture->size);
}

void RenderTarget::clear(Color color) {
    DrawList list(size());
    list.wash(color, 255);
    services().graphics.drawInto(*picture, list);
}

void RenderTarget::paintWith(const Node& node) {
    DrawList list(size());
    // Drawn without a parent's transform, so the node's own position and scale place it within the
    // target.
    node.render(list);
    services().graphics.drawInto(*picture, list);
}

// Only the reading back is the game thread's: the encoding and the writing take a window's picture many frames.
void RenderTarget::saveToFile(const std::string& file, std::function<void()> written) {
    *beingRead = true;
    // The callback shares `beingRead` and the picture rather than holding `this`, as the node may
    // be gone by then.
    services().graphics.readPixels(
        picture, [file, written = std::move(written), beingRead = beingRead](std::optional<Pixels> read) {
            *beingRead = false;
            if (!read) return;
            const auto pixels = std::make_shared<const Pixels>(std::move(*read));
            services().background.add(
                [&graphics = services().graphics, &storage = services().storage, file, pixels] {
                    const std::optional<std::string> png = graphics.encodePng(*pixels);
                    return png && storage.writeData(file, *png);
                },
                [written](bool whole) {
                    if (whole) written();
                });
        });
}

}  // namespace kiboo
