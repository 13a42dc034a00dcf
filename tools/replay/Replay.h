#pragma once

#include <map>

#include "app/Game.h"
#include "engine/Problems.h"
#include "platform/Machine.h"
#include "replay/TemporaryFolder.h"

namespace kiboo {

/// The real game in virtual time, 60 frames a second, played by a script, a test or the benchmark. Points are window
/// pixels from the bottom left. Only `wait`, `frame` and `drag` let time pass; other input arrives when the next frame
/// begins.
class Replay {
public:
    struct Options {
        Size size{1136, 640};
        Machine::Screen screen = Machine::Screen::None;
        std::filesystem::path dataFolder{};   ///< a temporary one if left out
        std::filesystem::path assetFolder{};  ///< the usual one if left out
        uint32_t seed = 1;
        /// Builds each frame's drawing, as the host does before it draws it; the graphics device draws only shots.
        bool buildsDrawings = false;
        /// Tells of a saved file when it is written, as the device does, in place of `savingTime` later.
        bool savesInRealTime = false;
    };
    /// How long saving a file takes in virtual time: frames go on meanwhile, and the end is told at the start of the
    /// first frame after it, the same in every run however long the worker takes.
    static constexpr Seconds savingTime = 0.25;
    /// Something that the player would notice, such as ("sound", "next.mp3").
    struct Event {
        Seconds time;
        std::string kind;
        std::string what;
    };
    /// A sprite, a label, a particle system or a skeleton that is not hidden.
    struct Seen {
        std::string kind;
        std::string what;  ///< its file, or its text
        Rect box;          ///< window pixels
        int opacity;
        Color color;
        Transform toWindow{};  ///< from the node's own units, origin at its bottom left, to window pixels
    };

    explicit Replay(const Options& options);
    virtual ~Replay();
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    /// Throws `std::runtime_error` for a class that no navigation operation opens.
    void open(const std::string& sceneClass);
    void wait(Seconds duration);
    /// One frame, by default of the usual length. A longer one is what the game sees of a stall of the device: at most
    /// `Machine::longestStep`. A test's player may add fingers of its own around frames, landings and lifts.
    virtual void frame(Seconds step = 1.0 / framesPerSecond);

    virtual void down(Vec2 point, int finger = 0);
    void move(Vec2 point, int finger = 0);
    virtual void up(Vec2 point, int finger = 0);
    void tap(Vec2 point);
    /// Moves finger 0 straight to the point, one move a frame.
    void drag(Vec2 point, Seconds duration);
    void back();
    void pause();
    void resume();

    /// From now on each input is also written to `script` in the replay's language, so that `kiboo-replay` repeats
    /// what a test did; none if null. The frames since the last input are written with the next one, or by
    /// `flushRecording`.
    void record(std::ostream* script);
    void flushRecording();

    Seconds now() const { return static_cast<Seconds>(frames) / framesPerSecond + stalled; }
    /// In drawing order.
    std::vector<Seen> dump() const;
    /// The problems reported since the last call, by when everything asked for has been decoded.
    std::vector<Problem> takeProblems();

    Machine& machine() { return *running; }
    const std::filesystem::path& dataFolder() const { return data; }
    Vec2 fingerAt(int finger = 0) const { return fingers.at(finger); }

    std::vector<Event> events;
    /// How many of them a script has printed.
    size_t eventsPrinted = 0;

private:
    static constexpr int framesPerSecond = 60;

    void note(const std::string& command, Vec2 point, int finger);
    void note(const std::string& line);

    TemporaryFolder temporary;
    std::filesystem::path data;
    /// The end of the saving under way, if it is told now.
    void tellSaved();

    bool buildsDrawings;
    bool savesInRealTime;
    size_t savesBegun = 0;
    Seconds savingSince = 0;
    int64_t frames = 0;
    Seconds stalled = 0;  ///< what long frames lasted beyond the usual length
    std::map<int, Vec2> fingers{{0, {}}};
    std::ostream* recording = nullptr;
    int64_t framesUnrecorded = 0;  ///< of the usual length
    std::vector<Problem> problems;
    Game game;
    std::optional<Machine> running;
};

}  // namespace kiboo
