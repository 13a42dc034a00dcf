/*
 * Emits particles in the style of a particle file and moves them until their life is over.
 * update() gathers births in `due`, emits the whole ones, then ages, moves and drops particles.
 * draw() works out fade, size, turn and place from each particle's age and changes nothing.
 */
#include "engine/ParticleSystem.h"

#include "engine/Services.h"

namespace kiboo {
namespace {

constexpr size_t mostParticles = 2000;
constexpr float fullTurn = 2 * std::numbers::pi_v<float>;

}  // namespace

// `due` starts at the burst, so those particles are born in the first update, whatever the rate.
ParticleSystem::ParticleSystem(const std::string& file)
    : name(file), style(services().textures.particles(file)), random(services().random()), due(style.burst) {
    if (!style.picture.empty()) picture = services().textures.picture(style.picture);
}

float ParticleSystem::vary(float value, float spread) {
    return value + spread * std::uniform_real_distribution<float>(-1, 1)(random);
}

void ParticleSystem::emit() {
    // Angles count from straight up: 0 heads along (0, 1), and 90 along (1, 0).
    const double heading = radians(vary(style.angle, style.angleSpread));
    particles.push_back({
        .birthplace = position(),
        .offset = {vary(style.offsetX, style.areaWidth / 2), vary(style.offsetY, style.areaHeight / 2)},
        .velocity = Vec2{std::sin(heading), std::cos(heading)} * vary(style.speed, style.speedSpread),
        .color = style.colors[random() % style.colors.size()],
        .age = 0,
        .life = vary(style.life, style.lifeSpread),
        .size = vary(style.size, style.sizeSpread),
        .rotation = vary(0, style.rotationSpread),
        .spin = vary(style.spin, style.spinSpread),
        .phase = vary(0, fullTurn),
    });
}

void ParticleSystem::update(Seconds time) {
    // Counts only the part of the frame within the duration: at rate 30, with 0.1 s left of a 0.2
    // s frame, 3 are due. This needs `age` from before the frame.
    if (emitting) due += style.rate * std::clamp(style.duration - age, 0.0, time);
    age += time;
    for (; due >= 1; --due) {
        // At the limit a birth is skipped, not put off, since `due` falls all the same.
        if (particles.size() < mostParticles) emit();
    }

    // Exponential, so two half frames slow a particle as much as one whole frame.
    const double speedKept = std::exp(-std::max(style.drag, 0.0F) * time);
    for (Particle& particle : particles) {
        particle.age += static_cast<float>(time);
        particle.velocity = (particle.velocity + Vec2{style.gravityX, style.gravityY} * time) * speedKept;
        particle.offset = particle.offset + particle.velocity * time;
    }
    // Also drops those whose spread left them no life at all, so draw() does not divide by zero.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::draw(DrawList& list, const Transform& toView) const {
    if (!picture || picture->ink.isEmpty()) return;
    const Transform emitter = toParent();
    for (const Particle& particle : particles) {
        const float lived = particle.age / particle.life;
        const float appeared = style.fadeIn > 0 ? std::min(lived / style.fadeIn, 1.0F) : 1;
        // Fades are shares of a life: with fadeOut 0.3, a particle at 0.85 of its life has half
        // its strength.
        const float remaining = style.fadeOut > 0 ? std::min((1 - lived) / style.fadeOut, 1.0F) : 1;
        const float strength = std::clamp(style.opacity * appeared * remaining, 0.0F, 1.0F);

        const float width = particle.size * std::lerp(1.0F, style.growth, lived) / picture->size.width;
        const float flip = style.flutter == 0 ? 1 : std::cos(particle.phase + particle.age * style.flutter * fullTurn);
        const Vec2 swing{style.sway * std::sin(particle.phase + particle.age * 3), 0};
        const Degrees turn = style.facesMotion ? std::atan2(particle.velocity.x, particle.velocity.y) / radians(1)
                                               : particle.rotation + particle.spin * particle.age;
        // The birthplace is brought into the emitter's present space, and `toView` takes it back
        // out, so particles stay behind when the emitter moves.
        const Vec2 at = emitter.unmap(particle.birthplace) + particle.offset + swing;

        list.add(*picture, toView * Transform::placing(picture->size.centre(), at, {width, width * flip}, turn),
                 {particle.color, static_cast<uint8_t>(strength * static_cast<float>(opacity())),
                  style.additive ? Blend::Additive : Blend::Normal});
    }
}

}  // namespace kiboo
