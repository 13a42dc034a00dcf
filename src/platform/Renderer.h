#pragma once

#include <deque>
#include <filesystem>

#include "engine/Devices.h"
#include "platform/Sdl.h"
#include "platform/Typesetter.h"
#include "platform/Workers.h"

namespace kiboo {

/// Draws with SDL, and decodes pictures on other threads from the moment they are asked for. Without an SDL renderer
/// it only measures pictures and text, which is all that most tests need, and its targets read back clear.
class Renderer final : public Graphics {
public:
    Renderer(SDL_Renderer* sdl, Size window, const std::filesystem::path& assetFolder);

    Size windowSize() const override { return window; }
    PicturePtr loadPicture(const std::string& file) override;
    PicturePtr renderText(const Text& text) override;
    PicturePtr createTarget(Size pixels) override;
    void drawInto(Picture& target, const DrawList& list) override;
    void readPixels(const PicturePtr& target, std::function<void(std::optional<Pixels>)> whenRead) override;
    /// Reads the next part of the picture being read back.
    void readOn();
    /// Reads back every picture asked for.
    void finishReading();
    std::optional<std::string> encodePng(const Pixels& pixels) const override;

    void drawWindow(const DrawList& list);
    /// What was drawn and not yet shown, as bytes in the order red, green, blue, alpha.
    Surface readWindow();
    /// Shows the frame, then spends a little of the time before the next on pictures that will be needed later.
    void present();
    /// Returns when everything drawn so far is in its pixels.
    void finish();

    /// Copies render targets to memory, from where `recover` can bring them back.
    void keepTargets();
    /// Makes every texture anew after the graphics device was lost.
    void recover();

    void finishDecoding();
    /// Such as "opengl: llvmpipe (LLVM 15.0.6, 256 bits)", for a benchmark's notes.
    std::string describe() const;
    /// How often a drawing has had to wait for a picture to be decoded.
    size_t decodeWaits() const { return waits; }
    /// How many draw calls have gone to the graphics device, into the window and into targets.
    size_t drawCalls() const { return draws; }
    /// How long drawing into targets has taken on the calling thread, where a software rasteriser does its part of
    /// the device's work: a benchmark leaves it out of the game's own time.
    Seconds targetDrawing() const { return intoTargets; }

private:
    struct Decoding;
    struct Texture;

    // Pictures decode far faster than they go to the device. Ahead of need, no more are decoded than would fill this
    // until they are there, so that they do not pile up in memory.
    static constexpr size_t decodedBudget = 32 << 20;  // bytes

    struct Reading {
        std::shared_ptr<Texture> texture;
        Pixels pixels;
        int rowsRead = 0;
        std::function<void(std::optional<Pixels>)> whenRead;
    };

    std::shared_ptr<Texture> newTexture(std::string name, Size size);
    void startDecoding(Texture& texture);
    /// Gives the workers pictures to decode, in the order asked for, while those that they hold come to less than the
    /// budget.
    void handOut(size_t budget);
    void upload(Texture& texture);
    /// Returns the bytes that went to the device.
    size_t uploadRows(Texture& texture, int rows);
    void makeTarget(Texture& texture);
    void prepare(const DrawList& list);
    void submit(const DrawList& list);
    Surface read(SDL_Texture* target, Size size, Uint32 format);

    SDL_Renderer* sdl;
    Size window;
    std::filesystem::path assetFolder;
    Typesetter typesetter;
    std::vector<std::weak_ptr<Texture>> textures;
    std::deque<std::weak_ptr<Decoding>> ahead;  ///< not yet handed out
    size_t held = 0;                            ///< bytes of pictures handed out and not yet all on the device
    std::vector<int> quadIndices;
    size_t waits = 0;
    size_t draws = 0;
    Seconds intoTargets = 0;
    std::deque<Reading> readings;  ///< the first is being read
    Workers workers;
};

}  // namespace kiboo
