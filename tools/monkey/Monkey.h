#pragma once

#include <iosfwd>
#include <random>

#include "replay/Replay.h"

namespace kiboo {

/// A child let loose: up to five fingers, double taps within a frame, held fingers, points outside the window, the
/// back key, pause and resume, and now and then another scene. Every line it plays is in the replay's language and
/// is written to `script` before it is played, so that a failure, even a crash, leaves a script that repeats it.
class Monkey {
public:
    struct Options {
        uint32_t seed = 1;
        uint64_t events = 10'000;
        Size size{1136, 640};
        std::string scene;  ///< stays in this scene's neighbourhood; any scene if left out
    };

    Monkey(const Options& options, std::ostream& script);

    /// Throws `std::runtime_error` with what went wrong: a problem reported, a game index out of its range.
    void run();

private:
    std::string nextLine();
    std::string point();
    void check(const std::string& line);

    Options options;
    std::ostream& script;
    std::mt19937 random;
    Replay replay;
    std::vector<int> heldFingers;
};

}  // namespace kiboo
