#pragma once

#include "engine/Sprite.h"

namespace kiboo {

class SceneTemplate;

/// One thing carried at a time by the finger that picked it: the lift, the follow, the test against where it goes and
/// the put-back. What a pick or a drop changes besides is the scene's own.
class Carry {
public:
    /// The picking finger takes the gesture of `scene`.
    explicit Carry(SceneTemplate& scene) : scene(scene) {}

    /// The select sound, and the finger being answered now carries `item`: only its moves and its lift are heard.
    void lift(Sprite* item);
    /// The item goes under the finger.
    void follow(Vec2 point) const { held->setPosition(point); }
    /// It goes under the finger; whether it meets `target` there.
    bool follow(Vec2 point, const Sprite& target) const {
        follow(point);
        return held->meets(target);
    }
    /// It was let go short of where it goes: back at its window point, and at its depth. It is carried until `letGo`.
    void putBack(Vec2 home) const { held->setPosition(home); }
    void putBack(Vec2 home, int z) const {
        held->setZ(z);
        putBack(home);
    }
    /// Nothing is carried, and the finger's gesture ends.
    void letGo();

    Sprite* item() const { return held; }
    bool carrying() const { return held != nullptr; }

private:
    SceneTemplate& scene;
    Sprite* held = nullptr;
};

}  // namespace kiboo
