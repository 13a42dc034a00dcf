#pragma once

#include "engine/Node.h"

namespace kiboo {

/// Shows its children on a grid over the window that waves towards the eye and away again, like water, without end.
class WaveGrid : public Node {
public:
    struct Source {
        Seconds duration;
        int columns;
        int rows;
        int waves;         ///< in one duration
        double amplitude;  ///< in a window 640 high
    };

    explicit WaveGrid(const Source& wave) : wave(wave) {}

private:
    void update(Seconds time) override { elapsed = std::fmod(elapsed + time, wave.duration); }
    void drawWithChildren(DrawList& list, const Transform& toView) const override;
    DrawList::Vertex waved(const DrawList::Quad& quad, Vec2 share, Size view) const;

    Source wave;
    Seconds elapsed = 0;
};

}  // namespace kiboo
