#pragma once

#include <array>
#include <vector>

#include "engine/Picture.h"

namespace kiboo {

enum class Blend : uint8_t { Normal, Additive, None };

/// How a picture is laid on.
struct Paint {
    Color tint = white;
    uint8_t opacity = 255;
    Blend blend = Blend::Normal;
};

/// One frame's drawing: quads, back to front, in runs that share a picture. What cannot be seen never enters it.
class DrawList {
public:
    struct Vertex {
        Vec2 position;  ///< pixels from the top left, as a screen counts
        Color tint;
        uint8_t opacity = 255;
        Vec2 texel;  ///< 0 to 1 across the picture's ink, from its top left
    };
    /// Bottom left, bottom right, top right, top left.
    using Quad = std::array<Vertex, 4>;
    struct Batch {
        Picture* picture;  ///< null for flat colour
        Blend blend;
        size_t firstQuad;
        size_t quadCount;
    };

    explicit DrawList(Size view) : view(view) {}

    /// Draws the `region` of a picture; `toView` maps the picture's units to pixels.
    void add(Picture& picture, const Rect& region, const Transform& toView, Paint paint);
    void add(Picture& picture, const Transform& toView, Paint paint) { add(picture, picture.ink, toView, paint); }
    void add(Picture* picture, Blend blend, const Quad& quad);
    /// Lays a colour over the whole view.
    void wash(Color color, uint8_t opacity);
    void clear();

    Size viewSize() const { return view; }
    const std::vector<Quad>& quads() const { return allQuads; }
    const std::vector<Batch>& batches() const { return allBatches; }
    /// Whether the first quad leaves nothing of what was in the view before.
    bool coversView() const { return covered; }

private:
    /// A part of the picture's ink, already within it.
    void addPiece(Picture& picture, const Rect& shown, const Transform& toView, Paint paint);
    Quad quadOf(const Rect& box, const Transform& toView, Paint paint) const;
    void addUnlessHidden(Picture* picture, Paint paint, const Quad& quad, bool fillsView);

    Size view;
    std::vector<Quad> allQuads;
    std::vector<Batch> allBatches;
    bool covered = false;
};

}  // namespace kiboo
