#pragma once

#include <random>

#include "engine/AudioPlayer.h"
#include "engine/Settings.h"
#include "engine/TextureCache.h"

namespace kiboo {

/// What nodes and scenes draw on. One exists at a time, and `services()` finds it.
struct Services {
    Services(Graphics& graphics, Speaker& speaker, Storage& storage, Background& background, uint32_t seed,
             Journal journal);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    Graphics& graphics;
    Storage& storage;
    Background& background;
    Journal journal;
    TextureCache textures;
    AudioPlayer audio;
    Settings settings;
    std::mt19937 random;
};

Services& services();

}  // namespace kiboo
