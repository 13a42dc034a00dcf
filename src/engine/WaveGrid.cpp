#include "engine/WaveGrid.h"

#include <span>

namespace kiboo {

// The point that lies the given share across and up a quad, as the eye sees it on the wave.
DrawList::Vertex WaveGrid::waved(const DrawList::Quad& quad, Vec2 share, Size view) const {
    constexpr double eyeDistance = 554;  // sees 60 degrees of a window 640 high
    constexpr double radiansPerUnit = 0.01;
    const auto within = [&](Vec2 DrawList::Vertex::*field) {
        return quad[0].*field + (quad[1].*field - quad[0].*field) * share.x +
               (quad[3].*field - quad[0].*field) * share.y;
    };
    const Vec2 flat = within(&DrawList::Vertex::position);
    const double along = (flat.x + view.height - flat.y) * 640 / view.height;
    const double lift =
        wave.amplitude * std::sin(radians(360) * wave.waves * elapsed / wave.duration + along * radiansPerUnit);
    const Vec2 seen = view.centre() + (flat - view.centre()) * (eyeDistance / (eyeDistance - lift));
    return {seen, quad[0].tint, quad[0].opacity, within(&DrawList::Vertex::texel)};
}

void WaveGrid::drawWithChildren(DrawList& list, const Transform& toView) const {
    const Size view = list.viewSize();
    DrawList still(view);
    Node::drawWithChildren(still, toView);

    // A picture many windows large is cut into cells larger than the window's, so that it costs no more to draw.
    const auto cellsAlong = [](Vec2 edge, float window, int cells) {
        constexpr double mostWindows = 4;
        const double wanted = std::ceil(edge.length() / window * cells);
        return wanted >= 1 ? static_cast<int>(std::min(wanted, mostWindows * cells)) : 1;
    };
    for (const DrawList::Batch& batch : still.batches()) {
        for (const DrawList::Quad& quad : std::span(still.quads()).subspan(batch.firstQuad, batch.quadCount)) {
            const int columns = cellsAlong(quad[1].position - quad[0].position, view.width, wave.columns);
            const int rows = cellsAlong(quad[3].position - quad[0].position, view.height, wave.rows);
            const auto corner = [&](double x, double y) { return waved(quad, {x / columns, y / rows}, view); };
            for (int y = 0; y < rows; ++y) {
                for (int x = 0; x < columns; ++x) {
                    list.add(batch.picture, batch.blend,
                             {corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)});
                }
            }
        }
    }
}

}  // namespace kiboo
