// The desktop host.

#include <iostream>
#include <random>

#include "app/Game.h"
#include "app/HostBridge.h"
#include "desktop/HostAnswers.h"
#include "platform/Files.h"
#include "platform/Machine.h"

namespace {

using namespace kiboo;

constexpr const char* usage = R"(usage: kiboo [--size WxH] [--fullscreen] [--debug]

A day with a little girl, for children of two to five. Play with a finger or the mouse.

  --size WxH     the window's size in pixels (1136x640 if left out)
  --fullscreen   fill the screen
  --debug        print the game's debug lines
  --help         show this
  --version      show the version
)";

}  // namespace

// The whole body is a try block, so a bad option and a failure during play both end as one line on
// the standard error and exit status 1.
int main(int argc, char** argv) try {
    Machine::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        // Answered as soon as it is reached: options after it are not looked at, but an unknown
        // one before it has already ended the program.
        if (word == "--help" || word == "--version") {
            std::cout << (word == "--help" ? usage : "Kiboo " KIBOO_VERSION "\n");
            return 0;
        }
        if (word == "--fullscreen") {
            options.screen = Machine::Screen::Fullscreen;
        } else if (word == "--debug") {
            showDebugLines();
        } else if (word == "--size") {
            // Steps on to the value, so the loop does not take it for an option, and checks that
            // it exists before it is read.
            if (++i == argc) throw std::runtime_error("the window size is missing after --size: give WxH");
            options.size = parseWindowSize(argv[i]);
        } else {
            throw std::runtime_error("unknown option \"" + word + "\": see kiboo --help");
        }
    }
    options.assetFolder = usualAssetFolder();
    options.dataFolder = usualDataFolder();
    options.seed = std::random_device()();

    // Installed before the game is started. The lambda holds its own copy of the folder and does
    // not depend on `options`.
    setNativeHost([data = options.dataFolder](const std::string& method) { answerHostCall(method, data); });
    Machine(startGame(), options).play();
    return 0;
} catch (const std::exception& fault) {
    std::cerr << "kiboo: " << fault.what() << '\n';
    return 1;
}
