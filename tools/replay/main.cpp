// Plays the real game from a script, with no display.

#include <fstream>
#include <iostream>

#include "replay/Arguments.h"
#include "replay/Script.h"

namespace {

using namespace kiboo;

constexpr const char* usage = "usage: kiboo-replay [--size WxH] [--data DIR] [--seed N] SCRIPT";

}  // namespace

int main(int argc, char** argv) try {
    Replay::Options options{.screen = Machine::Screen::Offscreen, .buildsDrawings = true};
    std::string script;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        // An option that comes last has no value to read: `--seed` alone fails its own test, is
        // refused as a script for its dashes, and ends in the usage error.
        const bool hasValue = i + 1 < argc;
        if (word == "--size" && hasValue) {
            options.size = parseWindowSize(argv[++i]);
        } else if (word == "--data" && hasValue) {
            options.dataFolder = argv[++i];
        } else if (word == "--seed" && hasValue) {
            options.seed = parseNumber<uint32_t>(argv[++i]);
        } else if (script.empty() && !word.starts_with("--")) {
            script = word;
        } else {
            throw std::runtime_error(usage);
        }
    }
    if (script.empty()) throw std::runtime_error(usage);

    std::ifstream file;
    if (script != "-") file.open(script);
    // For `-` the file is never opened, and an unopened stream still tests good, so standard input
    // gets through. The folder test is there because opening a folder for reading can succeed on
    // Linux.
    if (!file || std::filesystem::is_directory(script)) throw std::runtime_error("cannot read " + script);
    Replay replay(options);
    Watch watch;
    // What the watch throws reaches the handler below, so a fault found in play gives exit status
    // 1.
    playScript(replay, script == "-" ? std::cin : file, std::cout, {}, &watch);
    return 0;
} catch (const std::exception& fault) {
    std::cerr << "kiboo-replay: " << fault.what() << '\n';
    return 1;
}
