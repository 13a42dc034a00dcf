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
    node.render(list);
    services().graphics.drawInto(*picture, list);
}

bool RenderTarget::saveToFile(const std::string& file) {
    const std::optional<std::string> png = services().graphics.encodePng(*picture);
    return png && services().storage.writeData(file, *png);
}

}  // namespace kiboo
