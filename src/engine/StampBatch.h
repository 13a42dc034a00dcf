#pragma once

#include "engine/Node.h"

namespace kiboo {

/// Many copies of one picture, each with its own place, scale and tint, in one draw.
class StampBatch : public Node {
public:
    using Source = std::string;
    struct Stamp {
        Vec2 at;
        float scale = 1;
        Color color;
    };

    explicit StampBatch(const std::string& file);

    /// Later stamps lie over earlier ones.
    std::vector<Stamp> stamps;

    const Picture& stampPicture() const { return *picture; }

private:
    void draw(DrawList& list, const Transform& toView) const override;

    PicturePtr picture;
};

}  // namespace kiboo
