#pragma once

#include <random>

#include "engine/Node.h"
#include "engine/ParticleFile.h"

namespace kiboo {

/// Emits the particles of a particle file from its position, starting at once.
class ParticleSystem : public Node {
public:
    using Source = std::string;

    explicit ParticleSystem(const std::string& file);

    const std::string& file() const { return name; }
    /// While it is off none is born, and those in the air live out their lives.
    void setEmitting(bool on) { emitting = on; }

private:
    struct Particle {
        Vec2 birthplace;  ///< the emitter's position then, in the parent's space
        Vec2 offset;
        Vec2 velocity;
        Color color;
        float age, life, size, rotation, spin, phase;
    };

    void update(Seconds time) override;
    void draw(DrawList& list, const Transform& toView) const override;
    void emit();
    float vary(float value, float spread);

    std::string name;
    const ParticleFile& style;
    PicturePtr picture;
    std::minstd_rand random;
    std::vector<Particle> particles;
    Seconds age = 0;
    double due = 0;  ///< particles waiting to be born
    bool emitting = true;
};

}  // namespace kiboo
