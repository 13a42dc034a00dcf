// A particle file's XML.

#include <stdexcept>

#include "engine/ParticleFile.h"

// Parses arbitrary bytes as a particle file; a `std::runtime_error` counts as an ordinary refusal.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        (void)kiboo::ParticleFile::parse(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::runtime_error&) {
    }
    return 0;
}
