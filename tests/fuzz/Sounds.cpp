// A sound's bytes as the mixer checks them; a WAV that passes is then decoded as SDL does before the mixer converts it.

#include <SDL.h>

#include <cstdlib>

#include "platform/SoundFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (kiboo::soundFault(bytes)) return 0;
    // What the decoder is given holds together as well.
    if (kiboo::soundFault(kiboo::soundPart(bytes))) std::abort();
    if (!bytes.starts_with("RIFF")) return 0;
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1, &format, &samples, &length)) {
        SDL_FreeWAV(samples);
    }
    return 0;
}
