#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace kiboo {

/// What a particle file says. docs/art.md explains each key.
struct ParticleFile {
    std::string picture;
    std::vector<Color> colors{white};
    bool additive = false;
    bool facesMotion = false;
    float burst = 0, rate = 0, duration = INFINITY;
    float life = 1, lifeSpread = 0;
    float offsetX = 0, offsetY = 0, areaWidth = 0, areaHeight = 0;
    float angle = 0, angleSpread = 0, speed = 0, speedSpread = 0;
    float gravityX = 0, gravityY = 0, drag = 0, sway = 0;
    float size = 20, sizeSpread = 0, growth = 1;
    float rotationSpread = 0, spin = 0, spinSpread = 0, flutter = 0;
    float opacity = 1, fadeIn = 0, fadeOut = 0.3F;

    /// Throws `std::runtime_error`, saying what is wrong.
    static ParticleFile parse(const std::string& xml);
};

}  // namespace kiboo
