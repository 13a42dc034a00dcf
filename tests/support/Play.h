#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>

#include "common/DesignSpace.h"
#include "replay/Replay.h"
#include "support/Geometry.h"

namespace kiboo {

/// The windows that every scene must be playable in: the shapes a child meets, from 5:4 to 21:9, small and large.
inline constexpr std::array<Size, 14> everyWindow{{{1136, 640},
                                                   {2400, 1080},
                                                   {1280, 800},
                                                   {1366, 768},
                                                   {1024, 768},
                                                   {2048, 1536},
                                                   {1280, 1024},
                                                   {1440, 1080},
                                                   {2224, 1668},
                                                   {2732, 2048},
                                                   {2560, 1600},
                                                   {1920, 1080},
                                                   {3440, 1440},
                                                   {960, 540}}};

/// A suite whose tests run once in each of those windows: `INSTANTIATE_IN_EVERY_WINDOW(Suite);`
using InEveryWindow = testing::TestWithParam<Size>;
#define INSTANTIATE_IN_EVERY_WINDOW(Suite) \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(everyWindow), testing::PrintToStringParamName())

/// The game as a child meets it: by touches and time, seen and heard. Things are named by their picture's file or their
/// text. When it ends, the test fails for any problem that was reported and not taken, and for any picture that was
/// shown without having been preloaded.
class Play : public Replay {
public:
    using Lines = std::vector<std::string>;

    explicit Play(const Options& options = {});
    /// Launches, opens the scene, and waits until its clock starts. `news()` begins with the opening.
    explicit Play(const std::string& sceneClass, const Options& options = {});
    ~Play() override;

    /// A thumb that rests on the screen while the child plays with finger 0, wobbling a pixel or two every frame.
    struct Thumb {
        enum class Lands {
            First,  ///< on each scene as its clock starts, before any other finger, and rests there until it leaves
            After,  ///< just after each landing of finger 0, and lifts just before it
            Taps,   ///< taps its spot just before each landing of finger 0, and rests nowhere
        };
        Lands lands;
        /// Where it rests in the scene on screen: a spot where a tap answers nothing.
        std::function<Vec2(Play&)> spot;
    };
    void restThumb(Thumb resting);
    static constexpr int thumbFinger = 9;

    void frame(Seconds step = 1.0 / 60) override;
    void down(Vec2 point, int finger = 0) override;
    void up(Vec2 point, int finger = 0) override;

    /// The scene whose clock started last.
    std::string scene() const;
    /// The events since the last call, such as "sound next.mp3", "host BannerHide" and "scene MainMenu".
    Lines news();
    /// When such an event last happened. Throws if it never did.
    Seconds timeOf(const std::string& event) const;
    int count(const std::string& event) const;
    /// The loops that sound now.
    Lines loops() const;
    /// Forgets what happened, but for the start of the scene on screen, so that a long run does not pile up events.
    void forgetEvents();

    /// Whether it is in the window, and neither hidden nor transparent.
    bool sees(const std::string& what) const;
    /// All that are not hidden, in drawing order.
    std::vector<Seen> all(const std::string& what) const;
    /// The topmost that is not hidden, one in the window if there is any. Throws if there is none.
    Seen find(const std::string& what) const;
    Vec2 centreOf(const std::string& what) const { return find(what).box.centre(); }

    /// Taps its middle and runs one frame.
    void tapOn(const std::string& what);
    void tapAt(Vec2 point);
    /// Finger down, across, and up.
    void carry(Vec2 from, Vec2 to, Seconds duration = 0.3);
    /// With finger 0 already down, rubs to and fro over a point, `sway` to either side, one move event a frame.
    void rubOver(Vec2 point, int events, float sway = 4);

    /// Each returns how long it took, and throws when the limit has passed.
    Seconds waitUntil(const std::function<bool()>& happened, const std::string& description, Seconds limit = 30);
    Seconds waitToSee(const std::string& what, Seconds limit = 30);
    Seconds waitForScene(const std::string& sceneClass, Seconds limit = 30);

    /// This window's mapping of design points.
    DesignSpace space(int tabletOffsetY = 0) const { return {window, tabletOffsetY}; }

    const Size window;

private:
    /// The start of the scene whose clock started last.
    const Event& sceneEvent() const;
    Seconds sceneStart() const;
    void landThumb();
    void liftThumb();

    size_t eventsTold = 0;
    std::optional<Thumb> thumb;
    std::optional<Vec2> thumbAt;  ///< where it rests while it is down
    Seconds thumbScene = -1;      ///< when the scene that it landed on last started
    int wobbles = 0;
};

void PrintTo(Play::Thumb::Lands lands, std::ostream* out);

/// What a shell command printed, on both streams, and its exit status.
struct Outcome {
    int status;
    std::string output;
};
Outcome shell(const std::string& command);

/// Keeps the script of the failing test in the build folder, and says how `kiboo-replay` repeats it.
std::string keepToRepeat(const std::string& script, Size window, uint32_t seed = 1);

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& bytes);

/// The game's assets in a folder of a test's own, where files may be spoilt.
struct SpoilableAssets : TemporaryFolder {
    SpoilableAssets();
    void replace(const std::string& file, const std::string& bytes) const;
};

}  // namespace kiboo
