// A replay script, read line by line as kiboo-replay reads it before playing each.

#include "replay/Script.h"

#include <sstream>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string line; std::getline(script, line);) {
        try {
            (void)kiboo::readLine(line);
        } catch (const std::runtime_error&) {
        }
    }
    return 0;
}
