// Lets a seeded monkey loose on the real game, with no display. A failure ends it with status 1; the script that it
// wrote repeats it with kiboo-replay.

#include <fstream>
#include <iostream>

#include "monkey/Monkey.h"
#include "platform/Machine.h"
#include "replay/Arguments.h"

namespace {

using namespace kiboo;

constexpr const char* usage =
    "usage: kiboo-monkey [--seed N] [--events N] [--size WxH] [--scene CLASS] [--script FILE]\n";

}  // namespace

int main(int argc, char** argv) try {
    Monkey::Options options;
    std::string scriptFile = "monkey.replay";
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (i + 1 >= argc) throw std::runtime_error(usage);
        const std::string value = argv[++i];
        if (word == "--seed") {
            options.seed = parseNumber<uint32_t>(value);
        } else if (word == "--events") {
            options.events = parseNumber<uint64_t>(value);
        } else if (word == "--size") {
            options.size = parseWindowSize(value);
        } else if (word == "--scene") {
            options.scene = value;
        } else if (word == "--script") {
            scriptFile = value;
        } else {
            throw std::runtime_error(usage);
        }
    }
    std::ofstream script(scriptFile);
    if (!script) throw std::runtime_error("cannot write " + scriptFile);
    try {
        Monkey(options, script).run();
    } catch (const std::exception& fault) {
        std::cerr << "kiboo-monkey: " << fault.what() << "\nkiboo-monkey: kiboo-replay --size " << options.size.width
                  << 'x' << options.size.height << " --seed " << options.seed << ' ' << scriptFile << " repeats it\n";
        return 1;
    }
    std::cout << "kiboo-monkey: " << options.events << " events, no fault\n";
    return 0;
} catch (const std::exception& fault) {
    std::cerr << "kiboo-monkey: " << fault.what() << '\n';
    return 1;
}
