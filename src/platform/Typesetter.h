#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>

#include "engine/Devices.h"
#include "platform/Sdl.h"

namespace kiboo {

/// Turns text into white pixels.
class Typesetter {
public:
    /// `density` is pixels a design unit.
    Typesetter(std::filesystem::path fontFolder, float density);
    ~Typesetter();
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;

    /// Nothing for empty text or a bad font.
    Surface render(const Text& text);

    const float density;

private:
    TTF_Font* fontFor(const Text& text);

    std::filesystem::path fontFolder;
    std::map<std::pair<std::string, int>, SdlOwned<TTF_Font, TTF_CloseFont>> fonts;
};

}  // namespace kiboo
