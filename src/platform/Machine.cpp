#include "platform/Machine.h"

#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <charconv>
#include <chrono>
#include <thread>

#include "engine/Arrival.h"
#include "engine/Director.h"
#include "engine/Services.h"
#include "platform/Errands.h"
#include "platform/Files.h"
#include "platform/Mixer.h"
#include "platform/Pointers.h"
#include "platform/Renderer.h"
#include "platform/Window.h"

namespace kiboo {
namespace {

using Screen = Machine::Screen;

std::unique_ptr<Window> windowFor(const Application& game, const Machine::Options& options) {
    if (options.screen == Screen::None) return nullptr;
    const Window::Kind kind = options.screen == Screen::Offscreen    ? Window::Kind::Offscreen
                              : options.screen == Screen::Fullscreen ? Window::Kind::Fullscreen
                                                                     : Window::Kind::Framed;
    // A game that nobody watches is a tool's, and the tool answers Ctrl+C itself.
    if (kind == Window::Kind::Offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    auto window = std::make_unique<Window>(game.surfaceAttributes(), options.size, kind);
    if (const Surface icon{IMG_Load((options.assetFolder / "icon.png").c_str())}) window->setIcon(icon.get());
    return window;
}

Shot shotOf(const Surface& pixels) {
    if (!pixels) throw std::runtime_error(std::string("cannot read the picture: ") + SDL_GetError());
    const auto* bytes = static_cast<const uint8_t*>(pixels->pixels);
    return {{pixels->w, pixels->h}, {bytes, bytes + static_cast<ptrdiff_t>(pixels->pitch) * pixels->h}};
}

}  // namespace

Size parseWindowSize(const std::string& text) {
    const char* const end = text.data() + text.size();
    int width = 0;
    int height = 0;
    const char* cross = std::from_chars(text.data(), end, width).ptr;
    if (cross == end || *cross != 'x' || std::from_chars(cross + 1, end, height).ptr != end ||
        std::min(width, height) < 160 || std::max(width, height) > 8192) {
        throw std::runtime_error("\"" + text + "\" is no window size: give WxH, each from 160 to 8192");
    }
    return {width, height};
}

void showDebugLines() {
    SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_DEBUG);
}

void logDebug(const std::string& tag, const std::string& line) {
    SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "%s: %s", tag.c_str(), line.c_str());
}

Color Shot::at(Vec2 point) const {
    const auto row = static_cast<size_t>(size.height - 1 - std::floor(point.y));
    const size_t first = 4 * (row * static_cast<size_t>(size.width) + static_cast<size_t>(point.x));
    return {rgba.at(first), rgba.at(first + 1), rgba.at(first + 2)};
}

void Shot::save(const std::filesystem::path& png) const {
    const auto width = static_cast<int>(size.width);
    const Surface pixels{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width,
                                                            static_cast<int>(size.height), 32, 4 * width,
                                                            SDL_PIXELFORMAT_RGBA32)};
    if (!pixels || IMG_SavePNG(pixels.get(), png.c_str()) != 0) {
        throw std::runtime_error("cannot write " + png.string() + ": " + SDL_GetError());
    }
}

Shot Shot::load(const std::filesystem::path& png) {
    const Surface file{IMG_Load(png.c_str())};
    return shotOf(Surface{file ? SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr});
}

// In the order in which they need each other.
struct Machine::Devices {
    Devices(const Application& game, const Options& options)
        : offscreen(options.screen == Screen::Offscreen),
          window(windowFor(game, options)),
          renderer(window ? window->renderer() : nullptr, window ? window->size() : options.size, options.assetFolder),
          mixer(options.assetFolder, options.screen >= Screen::Offscreen ? "dummy" : nullptr),
          files(options.assetFolder, options.dataFolder),
          services(renderer, mixer, files, errands, options.seed, options.journal) {}

    bool offscreen;
    std::unique_ptr<Window> window;
    Renderer renderer;
    Mixer mixer;
    Files files;
    Errands errands;  ///< which write into the files, with the renderer's help
    Services services;
    Director director;
};

Machine::Machine(Application& game, const Options& options) : game(game) {
#ifdef __GLIBC__
    // Pictures come and go by the megabyte, and are decoded on other threads. Each in a mapping of its own, they give
    // their memory back the moment they go, and a day's memory stays that of its largest scene, not the sum of all.
    constexpr int ownMappingFrom = 1 << 20;  // bytes
    mallopt(M_MMAP_THRESHOLD, ownMappingFrom);
#endif
    if (options.screen == Screen::None) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    devices = std::make_unique<Devices>(game, options);
    if (!game.launch()) throw std::runtime_error("the game did not launch");
}

Machine::~Machine() {
    // A picture still being read back is saved all the same.
    devices->renderer.finishReading();
    devices.reset();
    // The devices have let go of their subsystems; this also forgets the hints that were set for them.
    SDL_Quit();
}

void Machine::play() {
    using Clock = std::chrono::steady_clock;
    using Duration = std::chrono::duration<Seconds>;
    Director& director = devices->director;
    auto lastFrame = Clock::now();
    auto due = lastFrame;
    bool skipElapsed = true;
    while (handleEvents()) {
        if (director.isStopped()) {
            SDL_WaitEvent(nullptr);
            skipElapsed = true;
            continue;
        }
        const auto now = Clock::now();
        const Seconds step = skipElapsed ? director.frameInterval : Duration(now - lastFrame).count();
        lastFrame = now;

        const Scene* before = director.runningScene();
        devices->renderer.readOn();
        devices->errands.tellEnded();
        director.beginFrame();
        director.advance(std::min(step, longestStep));
        drawFrame();
        // The time that a new scene took to load is not the game's.
        skipElapsed = director.runningScene() != before;

        const auto interval = std::chrono::duration_cast<Clock::duration>(Duration(director.frameInterval));
        due = std::max(due + interval, Clock::now() - interval);
        std::this_thread::sleep_until(due);
    }
}

// Returns false once the player has closed the game.
bool Machine::handleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        const int windowEvent = event.type == SDL_WINDOWEVENT ? event.window.event : int{SDL_WINDOWEVENT_NONE};
        if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) return false;
        if (event.type == SDL_APP_WILLENTERBACKGROUND || windowEvent == SDL_WINDOWEVENT_MINIMIZED ||
            windowEvent == SDL_WINDOWEVENT_HIDDEN) {
            pause();
        } else if (event.type == SDL_APP_DIDENTERFOREGROUND || windowEvent == SDL_WINDOWEVENT_RESTORED ||
                   windowEvent == SDL_WINDOWEVENT_MAXIMIZED || windowEvent == SDL_WINDOWEVENT_SHOWN) {
            resume();
        } else if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET) {
            recoverGraphics();
        } else if (!paused) {
            translateInput(event, devices->renderer.windowSize(), devices->director.input);
        }
    }
    return true;
}

void Machine::pause() {
    if (paused) return;
    paused = true;
    devices->director.input.cancelTouches();
    devices->director.deliverInput();
    // A scene asked for before the pause is the one that will be shown: what its set-up did outside is done now.
    Arrival::release();
    game.pause();
    devices->mixer.setSuspended(true);
    devices->services.settings.flush();
    // A picture being saved is on the disk before the game may be closed in the background.
    devices->renderer.finishReading();
    devices->errands.waitForWork();
    devices->renderer.keepTargets();
}

void Machine::resume() {
    if (!paused) return;
    paused = false;
    devices->director.input = {};
    devices->mixer.setSuspended(false);
    game.resume();
}

void Machine::recoverGraphics() {
    if (devices->window) devices->renderer.recover();
}

void Machine::drawFrame() {
    const DrawList& drawing = devices->director.drawing();
    if (!devices->window) return;
    devices->renderer.drawWindow(drawing);
    devices->renderer.present();
    // Nobody shows an offscreen picture, and its drawing would pile up unfinished.
    if (devices->offscreen) devices->renderer.finish();
}

Shot Machine::shot() {
    if (!devices->window) throw std::runtime_error("a game without a screen cannot be shot");
    devices->renderer.drawWindow(devices->director.drawing());
    return shotOf(devices->renderer.readWindow());
}

void Machine::finishLoading() {
    devices->renderer.finishDecoding();
    devices->mixer.catchUp();
    devices->errands.waitForWork();
}

void Machine::readOn() {
    devices->renderer.readOn();
}

Errands& Machine::errands() {
    return devices->errands;
}

size_t Machine::decodeWaits() const {
    return devices->renderer.decodeWaits();
}

std::string Machine::graphicsName() const {
    return devices->renderer.describe();
}

size_t Machine::drawCalls() const {
    return devices->renderer.drawCalls();
}

Seconds Machine::targetDrawing() const {
    return devices->renderer.targetDrawing();
}

}  // namespace kiboo
