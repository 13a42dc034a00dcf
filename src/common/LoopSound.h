#pragma once

#include "engine/Services.h"

namespace kiboo {

/// One looping effect. Starting it again while it sounds adds no second one, and it ends with its scene.
class LoopSound {
public:
    void start(const std::string& file) {
        if (!isOn()) id = services().audio.playLoop(file);
    }
    void stop() const { services().audio.stopLoop(id); }
    bool isOn() const { return services().audio.isLooping(id); }

private:
    EffectId id = 0;
};

}  // namespace kiboo
