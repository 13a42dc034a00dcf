#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace kiboo {

template <auto Release>
struct SdlReleaser {
    void operator()(auto* thing) const { Release(thing); }
};
/// Owns something that SDL made.
template <class T, auto Release>
using SdlOwned = std::unique_ptr<T, SdlReleaser<Release>>;

using Surface = SdlOwned<SDL_Surface, SDL_FreeSurface>;

/// Keeps one of SDL's subsystems up.
class SdlSubsystem {
public:
    /// Throws `std::runtime_error`, with `failure` and SDL's reason. A `driver` overrides the user's choice.
    SdlSubsystem(Uint32 flag, const std::string& failure, const char* driver = nullptr) : flag(flag) {
        const char* hint = flag == SDL_INIT_VIDEO ? SDL_HINT_VIDEODRIVER : SDL_HINT_AUDIODRIVER;
        if (driver) SDL_SetHintWithPriority(hint, driver, SDL_HINT_OVERRIDE);
        const bool started = SDL_InitSubSystem(flag) == 0;
        if (driver) SDL_ResetHint(hint);
        if (!started) throw std::runtime_error(failure + ": " + SDL_GetError());
    }
    ~SdlSubsystem() { SDL_QuitSubSystem(flag); }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

private:
    Uint32 flag;
};

}  // namespace kiboo
