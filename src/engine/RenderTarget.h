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
    /// Writes what it shows now as a PNG into the player's data folder, away from the game's thread, and calls
    /// `written` at the start of a later frame once the file is whole. The node may go at once, but nothing may be
    /// drawn into it after this. On failure it reports why, and an earlier file stays whole.
    void saveToFile(const std::string& file, std::function<void()> written);
    /// Whether it may be drawn into: it is not being read back for a file.
    bool isFree() const { return !*beingRead; }

private:
    void draw(DrawList& list, const Transform& toView) const override { drawPicture(list, *picture, toView); }

    PicturePtr picture;
    std::shared_ptr<bool> beingRead = std::make_shared<bool>(false);
};

}  // namespace kiboo
