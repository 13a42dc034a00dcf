/*
 * Draws lists of quads through an SDL renderer, and brings in the pictures they show. Loading a
 * picture reads just its header; workers then decode the pixels, `present` uploads finished ones
 * in strips, and `prepare` forces through whatever a drawing needs at once. The workers' jobs
 * touch a `Decoding` and never the SDL renderer, which the renderer's own methods use. `textures`
 * lists the pictures weakly, so that dropped ones vanish and living ones can be made again when
 * the device is lost: `keepTargets` has to save the canvases before that, and `recover` rebuilds
 * everything after it.
 */
#include "platform/Renderer.h"

#include <SDL_image.h>

#include <atomic>
#include <chrono>
#include <limits>
#include <utility>

#include "engine/Problems.h"
#include "platform/PictureFile.h"

namespace kiboo {

// One picture's pixels on their way. Whichever thread comes first decodes them, and any other waits.
struct Renderer::Decoding {
    explicit Decoding(PictureFile file) : file(std::move(file)) {}

    void finish() {
        // A worker and the drawing code may both arrive here. The later one blocks until the first
        // is through, so after `finish` returns `pixels` and `parts` no longer change and need no
        // lock.
        std::call_once(once, [this] {
            pixels = file.decode();
            if (pixels && !file.opaque) parts = inkedParts(*pixels);
        });
        // Set last, so whoever sees it true may read the results. It also turns true when decoding
        // failed, and `pixels` is null then.
        done = true;
    }

    // Known from the header alone, so the same amount counts towards `held` before, during and
    // after decoding.
    size_t bytes() const { return size_t{4} * file.ink.w * file.ink.h; }

    PictureFile file;
    Surface pixels;
    std::vector<SDL_Rect> parts;
    std::once_flag once;
    std::atomic<bool> done = false;
    // Read and written by the renderer's methods and not by the jobs, so it needs no atomic.
    bool handedOut = false;  // to the workers
    // The texture that the pixels go into, a strip of rows at a time; it is drawn only once all are there.
    SdlOwned<SDL_Texture, SDL_DestroyTexture> filling;
    int rowsFilled = 0;
};

struct Renderer::Texture : Picture {
    SdlOwned<SDL_Texture, SDL_DestroyTexture> handle;
    std::shared_ptr<Decoding> decoding;

    // It is made, and made again after a loss, from one of these.
    std::optional<PictureFile> file;
    std::optional<Text> text;
    bool isTarget = false;
    // A canvas's contents as `keepTargets` saved them, for `makeTarget` to put back.
    Surface keptPixels;
};

namespace {

SDL_BlendMode modeOf(Blend blend) {
    switch (blend) {
        case Blend::Additive: return SDL_BLENDMODE_ADD;
        case Blend::None: return SDL_BLENDMODE_NONE;
        case Blend::Normal: break;
    }
    return SDL_BLENDMODE_BLEND;
}

SDL_Texture* textureOf(SDL_Renderer* sdl, const Surface& pixels) {
    if (!pixels) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(sdl, texturePixels, SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h);
    if (texture) SDL_UpdateTexture(texture, nullptr, pixels->pixels, pixels->pitch);
    return texture;
}

// Enough for a label that a scene scales up a little, on this window.
float textDensity(Size window) {
    // A window of 2272 by 1280 is twice the base size along both sides and gives 2.5 pixels a
    // unit; one of 1136 by 640 would give 1.25 and is raised to 2.
    return std::max(2.0F, 1.25F * std::min(window.width / 1136, window.height / 640));
}

// Boxes of the ink's pixels, counted from its top left, as boxes of units within it.
std::vector<Rect> partsInUnits(const Rect& ink, Size pixels, const std::vector<SDL_Rect>& parts) {
    const float across = ink.width() / pixels.width;
    const float up = ink.height() / pixels.height;
    std::vector<Rect> inUnits;
    inUnits.reserve(parts.size());
    // Pixel rows count downwards and units upwards, so a box's lower edge comes from y + height.
    // With the ink's top at 100 and half a unit a pixel, a box at y 64 of height 64 spans from 36
    // to 68.
    for (const auto& [x, y, width, height] : parts) {
        inUnits.push_back({ink.left + static_cast<float>(x) * across, ink.top - static_cast<float>(y + height) * up,
                           ink.left + static_cast<float>(x + width) * across, ink.top - static_cast<float>(y) * up});
    }
    return inUnits;
}

// A job that does nothing once nobody wants the picture.
auto jobFor(const auto& decoding) {
    return [wanted = std::weak_ptr(decoding)] {
        // The lock keeps the `Decoding` alive until the job ends, even if its picture is dropped
        // meanwhile.
        if (const auto living = wanted.lock()) living->finish();
    };
}

}  // namespace

// Half the hardware threads decode, from one to four: 2 give one worker, 16 give four. The count
// may be reported as 0, which the clamp raises to one. Without a renderer there are no workers, as
// `startDecoding` then queues nothing.
Renderer::Renderer(SDL_Renderer* sdl, Size window, const std::filesystem::path& assetFolder)
    : sdl(sdl),
      window(window),
      assetFolder(assetFolder),
      typesetter(assetFolder, textDensity(window)),
      workers(sdl ? std::clamp(std::thread::hardware_concurrency() / 2, 1U, 4U) : 0) {
    IMG_Init(IMG_INIT_PNG);
}

std::shared_ptr<Renderer::Texture> Renderer::newTexture(std::string name, Size size) {
    // Dropped pictures leave the list here, so it does not grow with each one ever made.
    std::erase_if(textures, [](const auto& texture) { return texture.expired(); });
    auto texture = std::make_shared<Texture>();
    texture->name = std::move(name);
    texture->size = size;
    texture->ink = Rect::of(size);
    textures.push_back(texture);
    return texture;
}

PicturePtr Renderer::loadPicture(const std::string& file) {
    std::optional<PictureFile> header = PictureFile::open(assetFolder / file);
    // A bad file still gives a picture, of no size and without a texture, which `submit` skips.
    // Callers need not check for null.
    if (!header) return newTexture(file, {});
    const auto texture = newTexture(file, header->size);
    texture->ink = header->inkInUnits();
    texture->opaque = header->opaque;
    texture->bytes = size_t{4} * header->ink.w * header->ink.h;
    texture->file = std::move(header);
    startDecoding(*texture);
    return texture;
}

void Renderer::startDecoding(Texture& texture) {
    // `recover` calls this for each living picture; texts and canvases have no file and stop here.
    if (!sdl || !texture.file || texture.ink.isEmpty()) return;
    texture.decoding = std::make_shared<Decoding>(*texture.file);
    ahead.push_back(texture.decoding);
    handOut(decodedBudget);
}

void Renderer::handOut(size_t budget) {
    // The budget is checked before each picture and not against its size, so the last one may
    // overshoot it. A picture larger than the whole budget therefore still gets its turn.
    while (!ahead.empty() && held < budget) {
        const auto decoding = ahead.front().lock();
        ahead.pop_front();
        // Either the picture was dropped while it queued, or `prepare` has already handed it out
        // and counted its bytes.
        if (!decoding || decoding->handedOut) continue;
        decoding->handedOut = true;
        held += decoding->bytes();
        workers.add(jobFor(decoding));
    }
}

void Renderer::finishDecoding() {
    // No budget applies here, so the whole queue goes out. The uploads are still left to `present`
    // or `prepare`.
    handOut(std::numeric_limits<size_t>::max());
    workers.waitUntilIdle();
}

void Renderer::upload(Texture& texture) {
    uploadRows(texture, std::numeric_limits<int>::max());
}

size_t Renderer::uploadRows(Texture& texture, int rows) {
    Decoding& decoding = *texture.decoding;
    // Returns at once if the pixels are ready; otherwise this thread decodes them itself or waits
    // for the worker that is at it.
    decoding.finish();
    const Surface& pixels = decoding.pixels;
    if (pixels && !decoding.filling) {
        decoding.filling.reset(SDL_CreateTexture(sdl, texturePixels, SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h));
    }
    // Decoding failed or no texture could be made. Dropping the `Decoding` ends the attempts, and
    // the picture stays undrawn until `recover` starts afresh.
    if (!decoding.filling) {
        texture.decoding.reset();
        return 0;
    }
    const int first = decoding.rowsFilled;
    // With 900 of 1000 rows filled, a request for 300 uploads the last 100. `upload` relies on
    // this limit when it asks for the largest int.
    const int count = std::min(rows, pixels->h - first);
    const SDL_Rect strip{0, first, pixels->w, count};
    SDL_UpdateTexture(decoding.filling.get(), &strip,
                      static_cast<const uint8_t*>(pixels->pixels) + first * pixels->pitch, pixels->pitch);
    decoding.rowsFilled += count;
    // Has to be worked out before the reset below, which may destroy the `Decoding` that `pixels`
    // refers into.
    const size_t bytes = static_cast<size_t>(count) * pixels->pitch;
    if (decoding.rowsFilled == pixels->h) {
        texture.handle = std::move(decoding.filling);
        texture.parts = partsInUnits(texture.ink, {pixels->w, pixels->h}, decoding.parts);
        texture.decoding.reset();
    }
    return bytes;
}

PicturePtr Renderer::renderText(const Text& text) {
    const Surface pixels = typesetter.render(text);
    if (!pixels) return newTexture(text.words, {});
    // At a density of 2.5, a label 250 pixels wide measures 100 units.
    const Vec2 size = Vec2{pixels->w, pixels->h} * (1 / typesetter.density);
    const auto texture = newTexture(text.words, {size.x, size.y});
    texture->text = text;
    if (sdl) texture->handle.reset(textureOf(sdl, pixels));
    return texture;
}

PicturePtr Renderer::createTarget(Size pixels) {
    // Whole numbers keep the picture's size equal to that of its texture, which is made and read
    // back in whole pixels.
    const auto texture = newTexture("", {std::floor(pixels.width), std::floor(pixels.height)});
    texture->isTarget = true;
    texture->opaque = true;
    if (sdl) makeTarget(*texture);
    return texture;
}

void Renderer::makeTarget(Texture& texture) {
    texture.handle.reset(SDL_CreateTexture(sdl, texturePixels, SDL_TEXTUREACCESS_TARGET,
                                           static_cast<int>(texture.size.width),
                                           static_cast<int>(texture.size.height)));
    if (!texture.handle) {
        reportProblem(std::string("cannot make a canvas: ") + SDL_GetError());
    } else if (const Surface& kept = texture.keptPixels) {
        SDL_UpdateTexture(texture.handle.get(), nullptr, kept->pixels, kept->pitch);
    } else {
        // SDL leaves a new target's contents undefined, so it is washed white. `drawInto` needs
        // the handle, which is already set here.
        DrawList blank(texture.size);
        blank.wash(white, 255);
        drawInto(texture, blank);
    }
}

// Has the workers turn to what this drawing shows, then takes each picture as it comes.
void Renderer::prepare(const DrawList& list) {
    std::vector<Texture*> awaited;
    for (const DrawList::Batch& batch : list.batches()) {
        auto* texture = static_cast<Texture*>(batch.picture);
        if (!texture || !texture->decoding) continue;
        awaited.push_back(texture);
        if (texture->decoding->done) continue;
        // A job for the same picture may already be queued or running; whichever comes second
        // finds the work done or waits for it.
        workers.addUrgent(jobFor(texture->decoding));
        // Counts the bytes only if `handOut` has not done so before.
        if (!std::exchange(texture->decoding->handedOut, true)) held += texture->decoding->bytes();
        ++waits;
    }
    // Small pictures tend to be decoded first, so they can be uploaded while the workers are still
    // busy with the large ones.
    std::ranges::sort(awaited, {}, &Texture::bytes);
    for (Texture* texture : awaited) {
        // A picture shown in several batches is listed several times, and its first upload clears
        // `decoding`.
        if (texture->decoding) upload(*texture);
    }
}

void Renderer::submit(const DrawList& list) {
    constexpr int stride = sizeof(DrawList::Vertex);
    for (const DrawList::Batch& batch : list.batches()) {
        SDL_Texture* handle = batch.picture ? static_cast<Texture*>(batch.picture)->handle.get() : nullptr;
        // A batch without a picture is drawn in its tints alone; one whose picture has no texture
        // is left out.
        if (batch.picture && !handle) continue;
        // The indices count from a batch's own first vertex, so all batches share one list, which
        // grows to the longest batch so far. Quad 1 adds 4, 5, 6, 4, 6, 7.
        for (auto quad = static_cast<int>(quadIndices.size() / 6); quad < static_cast<int>(batch.quadCount); ++quad) {
            for (const int corner : {0, 1, 2, 0, 2, 3}) quadIndices.push_back(4 * quad + corner);
        }
        if (handle) SDL_SetTextureBlendMode(handle, modeOf(batch.blend));
        // SDL takes this mode for geometry without a texture, and the texture's own mode
        // otherwise.
        SDL_SetRenderDrawBlendMode(sdl, modeOf(batch.blend));
        const DrawList::Vertex& first = list.quads()[batch.firstQuad][0];
        const auto quads = static_cast<int>(batch.quadCount);
        ++draws;
        SDL_RenderGeometryRaw(sdl, handle, &first.position.x, stride, reinterpret_cast<const SDL_Color*>(&first.tint),
                              stride, &first.texel.x, stride, 4 * quads, quadIndices.data(), 6 * quads, sizeof(int));
    }
}

void Renderer::drawInto(Picture& target, const DrawList& list) {
    SDL_Texture* handle = static_cast<Texture&>(target).handle.get();
    if (!handle) return;
    const auto start = std::chrono::steady_clock::now();
    prepare(list);
    SDL_SetRenderTarget(sdl, handle);
    submit(list);
    SDL_SetRenderTarget(sdl, nullptr);
    // The time includes any wait for pictures in `prepare`.
    intoTargets += std::chrono::duration<Seconds>(std::chrono::steady_clock::now() - start).count();
}

void Renderer::drawWindow(const DrawList& list) {
    prepare(list);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(sdl, &width, &height);
    // Clearing can be skipped only if the drawing covers the view and the output still has the
    // window's size; otherwise old pixels could show around it.
    if (!list.coversView() || Size{width, height} != window) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
    }
    submit(list);
}

void Renderer::present() {
    // About 2 ms here: a large picture takes a few frames, and no frame takes longer for it.
    constexpr size_t bytesPerFrame = 2 << 20;
    SDL_RenderPresent(sdl);
    size_t left = bytesPerFrame;
    for (const auto& weak : textures) {
        const auto texture = weak.lock();
        // Pictures still being decoded are passed over, so that `uploadRows` does not wait here.
        if (!texture || !texture->decoding || !texture->decoding->done) continue;
        const Surface& pixels = texture->decoding->pixels;
        // At least one row goes up, so even the widest picture gets on. With all 2 MiB left, a
        // picture 1024 pixels wide gets 512 rows. Failed pixels ask for no rows, and `uploadRows`
        // then drops them.
        const int rows = pixels ? std::max(1, static_cast<int>(left / pixels->pitch)) : 0;
        // That one row may exceed what is left, and an unsigned subtraction would wrap round.
        left -= std::min(left, uploadRows(*texture, rows));
        if (left == 0) break;
    }
    // Counted anew from the living pictures, since uploading or dropping one does not lower
    // `held`. The room that this frees is handed out again below.
    held = 0;
    for (const auto& weak : textures) {
        const auto texture = weak.lock();
        if (texture && texture->decoding && texture->decoding->handedOut) held += texture->decoding->bytes();
    }
    handOut(decodedBudget);
}

void Renderer::finish() {
    using Finish = void (*)();
    // SDL batches its drawing, so the batch must reach the driver before waiting for the device
    // means anything. Without OpenGL only the flush happens.
    SDL_RenderFlush(sdl);
    if (const auto glFinish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"))) glFinish();
}

std::string Renderer::describe() const {
    SDL_RendererInfo info{};
    if (!sdl || SDL_GetRendererInfo(sdl, &info) != 0) return "nothing";
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned rendererName = 0x1F01;  // GL_RENDERER
    // SDL names its OpenGL renderers "opengl", "opengles" and "opengles2"; with others there is no
    // device name to ask for.
    const GetString getString = std::string_view(info.name).starts_with("opengl")
                                    ? reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"))
                                    : nullptr;
    const unsigned char* device = getString ? getString(rendererName) : nullptr;
    return std::string(info.name) + (device ? ": " + std::string(reinterpret_cast<const char*>(device)) : "");
}

// A null target means the window. The result is null if the surface or the reading fails, and the
// window is the render target again afterwards.
Surface Renderer::read(SDL_Texture* target, Size size, Uint32 format) {
    const SDL_Rect all{0, 0, static_cast<int>(size.width), static_cast<int>(size.height)};
    Surface pixels{SDL_CreateRGBSurfaceWithFormat(0, all.w, all.h, 32, format)};
    SDL_SetRenderTarget(sdl, target);
    if (pixels && SDL_RenderReadPixels(sdl, &all, format, pixels->pixels, pixels->pitch) != 0) pixels.reset();
    SDL_SetRenderTarget(sdl, nullptr);
    return pixels;
}

Surface Renderer::readWindow() {
    return read(nullptr, window, SDL_PIXELFORMAT_RGBA32);
}

void Renderer::readPixels(const PicturePtr& target, std::function<void(std::optional<Pixels>)> whenRead) {
    const Size size = target->size;
    const size_t bytes = size_t{4} * static_cast<size_t>(size.width) * static_cast<size_t>(size.height);
    Pixels pixels{size, {}};
    // Without a graphics device the picture is as clear as it began.
    if (!sdl) {
        pixels.rgba.resize(bytes);
        return whenRead(std::move(pixels));
    }
    // Room only: each frame fills the part that it reads, and no frame clears all of it first.
    pixels.rgba.reserve(bytes);
    // The reading shares ownership of the target, so the caller may let go of it before `whenRead`
    // is called.
    readings.push_back({std::static_pointer_cast<Texture>(target), std::move(pixels), 0, std::move(whenRead)});
}

// About 2 MB a frame: a picture of the largest window takes eleven frames, and none of them long.
void Renderer::readOn() {
    constexpr size_t bytesPerFrame = 2 << 20;
    if (readings.empty()) return;
    Reading& reading = readings.front();
    SDL_Texture* handle = reading.texture->handle.get();
    const auto width = static_cast<int>(reading.pixels.size.width);
    const auto height = static_cast<int>(reading.pixels.size.height);
    bool read = handle != nullptr;
    if (read) {
        SDL_SetRenderTarget(sdl, handle);
        if (reading.rowsRead == 0) {
            // What is still being drawn into it is the device's work, counted with the rest of its drawing into
            // targets.
            const auto start = std::chrono::steady_clock::now();
            finish();
            intoTargets += std::chrono::duration<Seconds>(std::chrono::steady_clock::now() - start).count();
        }
        // A target 1024 wide and 1300 high comes in bands of 512, 512 and 276 rows.
        const int rows =
            std::min(height - reading.rowsRead, std::max(1, static_cast<int>(bytesPerFrame / (4 * width))));
        const SDL_Rect band{0, reading.rowsRead, width, rows};
        std::vector<uint8_t>& rgba = reading.pixels.rgba;
        const size_t row = size_t{4} * static_cast<size_t>(width);
        // Stays within the room reserved in `readPixels`, so earlier rows are not copied again.
        rgba.resize(rgba.size() + row * static_cast<size_t>(rows));
        uint8_t* into = rgba.data() + row * static_cast<size_t>(reading.rowsRead);
        read = SDL_RenderReadPixels(sdl, &band, SDL_PIXELFORMAT_RGBA32, into, 4 * width) == 0;
        reading.rowsRead += rows;
        SDL_SetRenderTarget(sdl, nullptr);
    }
    // A failure goes on to the callback at once, whatever rows are left.
    if (read && reading.rowsRead < height) return;
    // Taken off the queue before the callback runs, so that the callback may itself ask for
    // another reading.
    Reading done = std::move(reading);
    readings.pop_front();
    if (!read) {
        reportProblem(std::string("cannot read the picture back: ") + SDL_GetError());
        return done.whenRead(std::nullopt);
    }
    done.whenRead(std::move(done.pixels));
}

// Comes to an end because each call reads at least one more row or gives the reading up. Readings
// that callbacks add are carried out too.
void Renderer::finishReading() {
    while (!readings.empty()) readOn();
}

std::optional<std::string> Renderer::encodePng(const Pixels& pixels) const {
    const auto width = static_cast<int>(pixels.size.width);
    // The surface borrows the pixels without copying them, and saving only reads them, which is
    // why the const can be cast away.
    const Surface surface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.rgba.data()), width,
                                                             static_cast<int>(pixels.size.height), 32, 4 * width,
                                                             SDL_PIXELFORMAT_RGBA32)};
    if (surface) {
        // Room for pixels that do not compress at all.
        std::string png(pixels.rgba.size() + pixels.rgba.size() / 4 + 4096, '\0');
        const SdlOwned<SDL_RWops, SDL_RWclose> stream{SDL_RWFromMem(png.data(), static_cast<int>(png.size()))};
        if (stream && IMG_SavePNG_RW(surface.get(), stream.get(), 0) == 0) {
            // The stream's position is the number of bytes written; the rest of the buffer is
            // unused room.
            return png.substr(0, SDL_RWtell(stream.get()));
        }
    }
    reportProblem(std::string("cannot encode the picture: ") + SDL_GetError());
    return std::nullopt;
}

void Renderer::keepTargets() {
    for (const auto& weak : textures) {
        const auto texture = weak.lock();
        // Only canvases need saving: pictures come back from their files and texts are typeset
        // again.
        if (texture && texture->isTarget && texture->handle) {
            texture->keptPixels = read(texture->handle.get(), texture->size, texturePixels);
        }
    }
}

void Renderer::recover() {
    for (const auto& weak : textures) {
        const auto texture = weak.lock();
        if (!texture) continue;
        // Pictures from files lose their texture here and stay without one until they are decoded
        // and uploaded again.
        texture->handle.reset(texture->text ? textureOf(sdl, typesetter.render(*texture->text)) : nullptr);
        if (texture->isTarget) makeTarget(*texture);
        startDecoding(*texture);
    }
}

}  // namespace kiboo
