#include "platform/Window.h"

#include <algorithm>
#include <cmath>

#include "engine/Problems.h"

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>

#include <vector>
#endif

namespace kiboo {
namespace {

#ifdef __SANITIZE_ADDRESS__
// Under the leak checker the graphics driver stays loaded to the end: unloaded with each window, what it still held
// would be counted as lost.
void keepLibrariesLoaded() {
    std::vector<std::string> loaded;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t /*size*/, void* names) {
            if (*library->dlpi_name != '\0')
                static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
            return 0;
        },
        &loaded);
    for (const std::string& library : loaded) dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
#endif

void request(const SurfaceAttributes& surface) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surface.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surface.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, surface.multisamples);
}

// Without a display SDL falls back on a driver that shows nothing, and the game would run where nobody sees it.
bool fellBackOnNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

std::string said(Size size) {
    return std::to_string(static_cast<int>(size.width)) + "x" + std::to_string(static_cast<int>(size.height));
}

// The window's place, centred in what the first display leaves free of panels, and made smaller, of the same shape,
// where it would not fit: a window partly off the screen may have its back button out of reach.
SDL_Rect placeOnScreen(Size& wanted) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 0, 0};
    }
    const float shrink =
        std::min({1.0F, static_cast<float>(usable.w) / wanted.width, static_cast<float>(usable.h) / wanted.height});
    if (shrink < 1) {
        const Size fitted{std::min(static_cast<float>(usable.w), std::round(wanted.width * shrink)),
                          std::min(static_cast<float>(usable.h), std::round(wanted.height * shrink))};
        reportProblem("a window of " + said(wanted) + " does not fit on the screen: it opens at " + said(fitted) +
                      ", of the same shape");
        wanted = fitted;
    }
    return {usable.x + (usable.w - static_cast<int>(wanted.width)) / 2,
            usable.y + (usable.h - static_cast<int>(wanted.height)) / 2, 0, 0};
}

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

Window::Window(const SurfaceAttributes& surface, Size wanted, Kind kind)
    : video(SDL_INIT_VIDEO, "there is no display", kind == Kind::Offscreen ? "offscreen" : nullptr) {
    if (kind != Kind::Offscreen && fellBackOnNoDisplay()) throw std::runtime_error("there is no display to play on");

    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    request(surface);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 0, 0};
    if (kind == Kind::Framed) place = placeOnScreen(wanted);
    if (SDL_DisplayMode desktop; kind == Kind::Fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        wanted = {desktop.w, desktop.h};
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    pictureSize = wanted;
    const auto width = static_cast<int>(wanted.width);
    const auto height = static_cast<int>(wanted.height);
    window.reset(SDL_CreateWindow(surface.title.c_str(), place.x, place.y, width, height, flags));
    if (!window) fail("cannot open a window");

    const Uint32 vsync = kind == Kind::Offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC;
    ownRenderer.reset(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync));
    if (!ownRenderer) fail("cannot draw in the window");
#ifdef __SANITIZE_ADDRESS__
    keepLibrariesLoaded();
#endif
    SDL_RenderSetLogicalSize(ownRenderer.get(), width, height);
    SDL_StopTextInput();
}

}  // namespace kiboo
