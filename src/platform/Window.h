#pragma once

#include "engine/Application.h"
#include "engine/Geometry.h"
#include "platform/Sdl.h"

namespace kiboo {

/// A window with an accelerated renderer. However it is resized, it shows a picture of its first size and shape.
class Window {
public:
    enum class Kind : uint8_t { Framed, Fullscreen, Offscreen };

    /// Throws `std::runtime_error` when there is no display, or none for that size.
    Window(const SurfaceAttributes& surface, Size wanted, Kind kind);

    SDL_Renderer* renderer() const { return ownRenderer.get(); }
    /// Pixels.
    Size size() const { return pictureSize; }
    void setIcon(SDL_Surface* icon) { SDL_SetWindowIcon(window.get(), icon); }

private:
    SdlSubsystem video;
    SdlOwned<SDL_Window, SDL_DestroyWindow> window;
    SdlOwned<SDL_Renderer, SDL_DestroyRenderer> ownRenderer;
    Size pictureSize;
};

}  // namespace kiboo
