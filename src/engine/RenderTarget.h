#pragma once

#include "engine/Node.h"

namespace kiboo {

/// An offscreen picture that keeps what is drawn into it, one pixel a unit.
class RenderTarget : public Node {
public:
    using Source = Size;

    explicit RenderTarget(Size pixels);

    void clear(Color color);
    /// Draws a node, which need not be in any scene, over what is there.
    void paintWith(const Node& node);
    /// Writes a PNG into the player's data folder. On failure it reports why, and an earlier file stays whole.
    bool saveToFile(const std::string& file);

private:
    void draw(DrawList& list, const Transform& toView) const override { drawPicture(list, *picture, toView); }

    PicturePtr picture;
};

}  // namespace kiboo
