#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Application.h"
#include "engine/Geometry.h"
#include "engine/Journal.h"

namespace kiboo {

class Errands;

/// Reads "1136x640". Throws `std::runtime_error` for anything that is no size a window can have.
Size parseWindowSize(const std::string& text);

/// Debug lines are left out of the log unless this was called first.
void showDebugLines();
/// One debug line in the system's log.
void logDebug(const std::string& tag, const std::string& line);

/// The window's pixels.
struct Shot {
    Size size;
    std::vector<uint8_t> rgba;  ///< rows from the top

    /// The point counts from the bottom left, as everywhere.
    Color at(Vec2 point) const;
    /// Both throw `std::runtime_error`.
    void save(const std::filesystem::path& png) const;
    static Shot load(const std::filesystem::path& png);
};

/// A game launched on a set of devices. Nothing happens until its owner plays it, or steps the `director()`.
class Machine {
public:
    enum class Screen : uint8_t {
        Window,
        Fullscreen,
        Offscreen,  ///< really drawn, with no display and no sound
        None,       ///< nothing is drawn or heard
    };
    struct Options {
        Screen screen = Screen::Window;
        Size size{1136, 640};
        std::filesystem::path assetFolder;
        std::filesystem::path dataFolder;
        uint32_t seed = 0;
        Journal journal;
    };

    /// After a stall the game slows down rather than leaps: no frame gives it more time than this.
    static constexpr Seconds longestStep = 0.1;

    /// Throws `std::runtime_error` when there is no screen to be had.
    Machine(Application& game, const Options& options);
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    /// Runs frames in real time, with the real fingers, mouse and keys, until the window is closed.
    void play();

    /// To the background and back. Touches end first, and all sound is held.
    void pause();
    void resume();
    /// The graphics device lost its textures.
    void recoverGraphics();

    void drawFrame();
    Shot shot();
    /// Returns when every picture and sound asked for so far has been decoded, or reported, and the file being written
    /// is whole.
    void finishLoading();
    /// What is being saved: a replay tells of its end at a time of its own.
    Errands& errands();
    /// Reads back the next part of a picture being saved, as each frame begins.
    void readOn();
    /// How often a frame has had to wait for a picture to be decoded.
    size_t decodeWaits() const;
    /// What draws, such as "opengl: llvmpipe".
    std::string graphicsName() const;
    /// How many draw calls have gone to the graphics device.
    size_t drawCalls() const;
    /// How long drawing into offscreen pictures has taken so far, on the game's thread.
    Seconds targetDrawing() const;

private:
    struct Devices;

    bool handleEvents();

    Application& game;
    std::unique_ptr<Devices> devices;
    bool paused = false;
};

}  // namespace kiboo
