#pragma once

// All that the engine asks of the machine. A device reports its own problems and then does what it still can.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/DrawList.h"

namespace kiboo {

struct Text {
    std::string words;  ///< lines are centred on each other
    std::string font;   ///< a TrueType file
    float size = 0;     ///< design units
};

/// A picture read back from the graphics device.
struct Pixels {
    Size size;
    std::vector<uint8_t> rgba;  ///< rows from the top
};

class Graphics {
public:
    virtual ~Graphics() = default;

    /// Pixels; it stays the same for the whole run.
    virtual Size windowSize() const = 0;
    /// Returns at once, with the size known. A bad file gives a picture without ink.
    virtual PicturePtr loadPicture(const std::string& file) = 0;
    /// White, so that a tint gives it its colour.
    virtual PicturePtr renderText(const Text& text) = 0;
    /// A picture to draw into, one pixel a unit, opaque white at first.
    virtual PicturePtr createTarget(Size pixels) = 0;
    virtual void drawInto(Picture& target, const DrawList& list) = 0;
    /// A target's pixels as they are now, read back a part a frame, so that no frame waits for all of them; nothing
    /// may be drawn into it until `whenRead` is called, on the game's thread, with nothing on failure, which it
    /// reports.
    virtual void readPixels(const PicturePtr& target, std::function<void(std::optional<Pixels>)> whenRead) = 0;
    /// The bytes of a PNG file with alpha. It may be called on any thread.
    virtual std::optional<std::string> encodePng(const Pixels& pixels) const = 0;
};

using EffectId = unsigned;

class Speaker {
public:
    virtual ~Speaker() = default;

    virtual void playEffect(EffectId id, const std::string& file, bool loop) = 0;
    virtual void stopEffect(EffectId id) = 0;
    /// It dies away over `fade`, and is then stopped.
    virtual void fadeOutEffect(EffectId id, Seconds fade) = 0;
    virtual void stopAllEffects() = 0;
    /// Looped, in place of any other.
    virtual void playMusic(const std::string& file) = 0;
    virtual void setMusicPaused(bool paused) = 0;
    virtual void stopMusic() = 0;
    /// Holds every sound where it is.
    virtual void setSuspended(bool suspended) = 0;
};

class Storage {
public:
    virtual ~Storage() = default;

    virtual std::optional<std::string> readAsset(const std::string& file) = 0;
    /// From the player's data folder; a file that is not there is no problem.
    virtual std::optional<std::string> readData(const std::string& file) = 0;
    /// Replaces the file wholly or not at all. One that was found unfit to replace when it was read stays as it is.
    /// It may be called on any thread, for one file at a time.
    virtual bool writeData(const std::string& file, const std::string& bytes) = 0;
};

/// Slow work for the player's files, away from the game's thread.
class Background {
public:
    virtual ~Background() = default;

    /// `job` runs on a thread of its own, once those given before have ended; `done` is given its result on the game's
    /// thread at the start of a later frame, before the next job begins.
    virtual void add(std::function<bool()> job, std::function<void(bool)> done) = 0;
};

// The devices of a machine that has none, so that the engine runs and is tried without one.

/// Draws nothing. It knows the size of only the pictures that it is told of, each all ink.
class NullGraphics final : public Graphics {
public:
    explicit NullGraphics(Size window, std::map<std::string, Size> pictures = {})
        : window(window), pictures(std::move(pictures)) {}

    Size windowSize() const override;
    /// Any other file gives a picture without ink.
    PicturePtr loadPicture(const std::string& file) override;
    /// It cannot measure the words: their picture has no size.
    PicturePtr renderText(const Text& text) override;
    PicturePtr createTarget(Size pixels) override;
    void drawInto(Picture& target, const DrawList& list) override;
    /// At once, and white, as nothing is drawn into a target.
    void readPixels(const PicturePtr& target, std::function<void(std::optional<Pixels>)> whenRead) override;
    /// It makes no files.
    std::optional<std::string> encodePng(const Pixels& pixels) const override;

private:
    Size window;
    std::map<std::string, Size> pictures;
};

/// Silent.
class NullSpeaker final : public Speaker {
public:
    void playEffect(EffectId id, const std::string& file, bool loop) override;
    void stopEffect(EffectId id) override;
    void fadeOutEffect(EffectId id, Seconds fade) override;
    void stopAllEffects() override;
    void playMusic(const std::string& file) override;
    void setMusicPaused(bool paused) override;
    void stopMusic() override;
    void setSuspended(bool suspended) override;
};

/// Files in memory: the assets that it is given, and the player's data as it was written.
class NullStorage final : public Storage {
public:
    explicit NullStorage(std::map<std::string, std::string> assets = {}) : assets(std::move(assets)) {}

    /// A missing one is reported, as from a disk.
    std::optional<std::string> readAsset(const std::string& file) override;
    std::optional<std::string> readData(const std::string& file) override;
    bool writeData(const std::string& file, const std::string& bytes) override;

    std::map<std::string, std::string> assets;

private:
    std::mutex keeping;  ///< data may be written on another thread
    std::map<std::string, std::string> data;
};

/// Does each job at once, on the thread that gives it, and tells its end at once: there is no frame to wait for.
class NullBackground final : public Background {
public:
    void add(std::function<bool()> job, std::function<void(bool)> done) override;
};

}  // namespace kiboo
