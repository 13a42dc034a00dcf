/*
 * Turns pictures into screen quads and groups them into batches. A picture is clipped to its ink,
 * split into its parts where that is possible, and dropped if it falls outside the view. A solid
 * quad that fills the view first empties the list, since nothing beneath it could show. Quads keep
 * the order in which they were added, which is back to front.
 */
#include "engine/DrawList.h"

namespace kiboo {

void DrawList::add(Picture& picture, const Rect& region, const Transform& toView, Paint paint) {
    const Rect shown = region.clippedTo(picture.ink);
    // Upright, the parts meet along whole rows and columns of pixels; turned, their seams could miss a pixel or blend
    // one twice.
    const bool upright = toView.across.y == 0 && toView.up.x == 0;
    if (picture.parts.empty() || !upright) {
        addPiece(picture, shown, toView, paint);
        return;
    }
    for (const Rect& part : picture.parts) addPiece(picture, part.clippedTo(shown), toView, paint);
}

void DrawList::addPiece(Picture& picture, const Rect& shown, const Transform& toView, Paint paint) {
    const Rect& ink = picture.ink;
    const Rect inView = toView(shown);
    // An empty piece must leave here: `shown` lies within the ink, so a piece that passes proves
    // that the ink's width and height, divided by below, are not zero.
    if (paint.opacity == 0 || shown.isEmpty() || inView.clippedTo(Rect::of(view)).isEmpty()) return;

    Quad quad = quadOf(shown, toView, paint);
    // With ink from 10 to 30, a piece from 15 to 30 gets 0.25 to 1. The vertical pair is measured
    // down from the ink's top, as texels count from the top left.
    const float left = (shown.left - ink.left) / ink.width();
    const float right = (shown.right - ink.left) / ink.width();
    const float top = (ink.top - shown.top) / ink.height();
    const float bottom = (ink.top - shown.bottom) / ink.height();
    quad[0].texel = {left, bottom};
    quad[1].texel = {right, bottom};
    quad[2].texel = {right, top};
    quad[3].texel = {left, top};

    constexpr float slack = 0.25F;  // pixels; a stretched background misses the edge by rounding alone
    const bool upright = toView.across.y == 0 && toView.up.x == 0;
    // A turned picture's upright box can fill the view while its corners leave gaps, so only an
    // upright one counts.
    const bool fillsView = upright && inView.contains(Rect{slack, slack, view.width - slack, view.height - slack});
    addUnlessHidden(&picture, paint, quad, fillsView);
}

void DrawList::wash(Color color, uint8_t opacity) {
    const Paint paint{color, opacity};
    if (opacity > 0) addUnlessHidden(nullptr, paint, quadOf(Rect::of(view), {}, paint), true);
}

void DrawList::addUnlessHidden(Picture* picture, Paint paint, const Quad& quad, bool fillsView) {
    const bool solid = (!picture || picture->opaque) && paint.opacity == 255 && paint.blend == Blend::Normal;
    if (solid && fillsView) {
        // clear resets `covered`, so the flag is set after it.
        clear();
        covered = true;
    }
    add(picture, solid ? Blend::None : paint.blend, quad);
}

void DrawList::add(Picture* picture, Blend blend, const Quad& quad) {
    // Only the last batch may grow, which keeps the drawing order: pictures A, B, A make three
    // batches. firstQuad is read before the quad is pushed, so it is that quad's index.
    if (allBatches.empty() || allBatches.back().picture != picture || allBatches.back().blend != blend) {
        allBatches.push_back({picture, blend, allQuads.size(), 0});
    }
    allQuads.push_back(quad);
    ++allBatches.back().quadCount;
}

void DrawList::clear() {
    allQuads.clear();
    allBatches.clear();
    covered = false;
}

DrawList::Quad DrawList::quadOf(const Rect& box, const Transform& toView, Paint paint) const {
    const auto corner = [&](float x, float y) {
        const Vec2 point = toView(Vec2{x, y});
        // The y axis is flipped for the screen: in a view 600 high, y = 100 becomes 500.
        return Vertex{{point.x, view.height - point.y}, paint.tint, paint.opacity, {}};
    };
    return {corner(box.left, box.bottom), corner(box.right, box.bottom), corner(box.right, box.top),
            corner(box.left, box.top)};
}

}  // namespace kiboo
