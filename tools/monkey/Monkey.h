#pragma once

#include <iosfwd>
#include <optional>
#include <random>

#include "replay/Replay.h"
#include "replay/Watch.h"

namespace kiboo {

/// A child let loose: up to five fingers, double taps within a frame, held fingers, points outside the window, the
/// back key, pause and resume, long frames, now and then another scene, and now and then a go at what the hint hand
/// shows, so that it gets on in a scene as well as about it. Every line it plays is in the replay's
/// language and is written to `script` before it is played, so that a failure, even a crash, leaves a script that
/// repeats it.
class Monkey {
public:
    struct Options {
        uint32_t seed = 1;
        uint64_t events = 10'000;
        Size size{1136, 640};
        std::string scene{};  ///< stays in this scene's neighbourhood; any scene if left out
        /// Keeps to the scene it is in: it opens no other, and never presses the back key.
        bool staysInScene = false;
        /// Boxes of the window where no finger lands, such as the back button of a scene that it should not leave.
        std::vector<Rect> keepOff{};
        /// Where the lines of what the game did go, as `kiboo-replay` prints them; nowhere if left out.
        std::ostream* heard = nullptr;
    };

    /// Launches a game of its own.
    Monkey(const Options& options, std::ostream& script);
    /// Plays on a game that was launched already, from where it is.
    Monkey(const Options& options, std::ostream& script, Replay& game);

    /// Opens the scene, and plays its events. Throws `std::runtime_error` with what went wrong: a problem reported, a
    /// game index out of its range, a looping sound that outlives its scene.
    void run();
    /// Plays one event, and checks it as `run` does.
    void playOne();
    /// Lifts the fingers that it holds.
    void liftFingers();

private:
    std::string nextLine();
    std::string point();
    bool isKeptOff(Vec2 point) const;
    /// Where a hint hand on screen points, one picked of those there are.
    std::optional<Vec2> hintTip();
    std::optional<std::string> copyTheHand();
    std::string followTheHand();
    void play(const std::string& line);

    Options options;
    std::ostream& script;
    std::mt19937 random;
    std::optional<Replay> own;
    Replay& replay;
    std::vector<int> heldFingers;
    int followingFinger = 0;
    int following = 0;  ///< frames that the finger still goes after the hint hand
    Watch watch;
};

}  // namespace kiboo
