#include <sys/stat.h>
#include <unistd.h>

#include <iostream>
#include <sstream>

#include "day/Day.h"
#include "engine/Services.h"
#include "platform/Files.h"

namespace kiboo::day {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

void playTheGames(Play& play) {
    play.open("SecLevelScreen");
    playPlayground(play);
}

void wakeUp(Play& play) {
    play.open("Baby_Bed");
    playStory(play, storyRoutes().at(0));
}

void washHands(Play& play) {
    play.open("ToiletScene");
    playStory(play, storyRoutes().at(1));
}

void lookAtTheBasin(Play& play) {
    play.open("PlayArea");
    play.waitForScene("PlayArea", 3);
    play.wait(2);
}

void traceTheA(Play& play) {
    play.open("Learn_Alphabet_Trace");
    play.waitForScene("Learn_Alphabet_Trace", 3);
    traceOne(play, capitalLesson);
}

struct Damage {
    const char* file;
    std::optional<std::string> bytes;  ///< none: the file is gone
    const char* why;
    void (*play)(Play&);  ///< the scenes that load it, played through
};

std::string firstBytes(const std::string& file, size_t count) {
    return readFile(usualAssetFolder() / file).substr(0, count);
}

// Plays the scenes that load the file with the damage done to a copy of the assets, and gives the lines reported.
std::vector<std::string> problemsPlaying(const Damage& damage) {
    const SpoilableAssets assets;
    if (damage.bytes) {
        assets.replace(damage.file, *damage.bytes);
    } else {
        std::filesystem::remove(assets.path / damage.file);
    }
    Play play(Replay::Options{.screen = Machine::Screen::Offscreen, .assetFolder = assets.path});
    try {
        damage.play(play);
    } catch (const std::exception& fault) {
        ADD_FAILURE() << fault.what();
    }
    std::vector<std::string> lines;
    for (const Problem& problem : play.takeProblems()) lines.push_back(problem.line);
    return lines;
}

// Each damaged file is named in a clear line, and the scenes that load it still play to their end.
TEST(BadAssetsInPlay, AreNamedAndTheScenesThatLoadThemPlayOn) {
    const std::vector<Damage> damages{
        {"Swing_Baby_L.json", R"({"bones": [)", "not JSON", playTheGames},
        {"PSD BABy_S3wip.json", R"({"bones": [{"name": "root", "parent": "nobody"}]})", "nobody", playTheGames},
        {"PSD BABy_S3wip.atlas", R"({"page": "PlaygroundBaby.png", "regions": {"face": [1, 2]}})", "face",
         playTheGames},
        {"PlaygroundBaby.png", std::nullopt, "missing", playTheGames},
        {"explosion_0.plist", "<plist><dict><key>picture</key>", "explosion_0.plist", wakeUp},
        {"particle_Ganddi.plist", std::nullopt, "particle_Ganddi.plist", washHands},
        {"Shower.mp3", "ID3 and then nothing", "Shower.mp3", washHands},
        {"Alphabet_name_1_Name.wav", "RIFF and then nothing", "Alphabet_name_1_Name.wav", traceTheA},
        {"BG_Brushtime.png", firstBytes("BG_Brushtime.png", 300), "BG_Brushtime.png", lookAtTheBasin},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.file);
        EXPECT_THAT(problemsPlaying(damage),
                    AllOf(Not(IsEmpty()), Each(AllOf(HasSubstr(damage.file), HasSubstr(damage.why)))));
    }
}

void lookAtTheTitle(Play& play) {
    play.waitForScene("MainMenu", 3);
    play.wait(2);
}

void rideTheSlide(Play& play) {
    play.open("Level_2");
    play.waitForScene("Level_2", 3);
    play.wait(2);
}

uint32_t crc32(std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return ~crc;
}

std::string bigEndian(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// The real picture with its "Size" note saying otherwise.
std::string withSizeNote(const std::string& file, const std::string& size) {
    const std::string png = readFile(usualAssetFolder() / file);
    const std::string body = "tEXtSize" + std::string(1, '\0') + size;
    const std::string note = bigEndian(body.size() - 4) + body + bigEndian(crc32(body));
    const size_t at = png.find("tEXtSize") - 4;
    const size_t length =
        (uint8_t(png[at]) << 24 | uint8_t(png[at + 1]) << 16 | uint8_t(png[at + 2]) << 8 | uint8_t(png[at + 3])) + 12;
    return png.substr(0, at) + note + png.substr(at + length);
}

// The real picture with the chunk of its "Size" note claiming that length.
std::string withSizeChunkOf(const std::string& file, uint32_t length) {
    const std::string png = readFile(usualAssetFolder() / file);
    const size_t at = png.find("tEXtSize") - 4;
    return png.substr(0, at) + bigEndian(length) + png.substr(at + 4);
}

// The real skeleton with one key of its first moves made a list nested that deep.
std::string withDeepKey(const std::string& file, size_t depth) {
    std::string json = readFile(usualAssetFolder() / file);
    const size_t moves = json.find("\"move\": [") + 9;
    return json.insert(moves, std::string(depth, '[') + std::string(depth, ']') + ",");
}

// The real skeleton with a chain of bones more, each listed before the one it hangs on.
std::string withChain(const std::string& file, int bones) {
    std::string json = readFile(usualAssetFolder() / file);
    std::string chain;
    for (int bone = 0; bone < bones; ++bone) {
        chain += R"({"name": "chain)" + std::to_string(bone) + R"(", "parent": ")" +
                 (bone + 1 < bones ? "chain" + std::to_string(bone + 1) : "root") + "\"},";
    }
    return json.insert(json.find("\"bones\": [") + 10, chain);
}

// The real sound with its data chunk's length saying otherwise.
std::string withDataLength(const std::string& file, uint32_t length) {
    std::string wav = readFile(usualAssetFolder() / file);
    const size_t at = wav.find("data") + 4;
    for (size_t byte = 0; byte < 4; ++byte) wav[at + byte] = static_cast<char>(length >> (8 * byte));
    return wav;
}

// Damaged copies of the real files are each named in one clear line, and the scene that loads them plays on; the
// decoders print nothing of their own.
TEST(BadAssetsInPlay, DamagedCopiesOfTheRealFilesAreNamedAndPlayGoesOn) {
    const std::string wav = "Alphabet_name_1_Name.wav";
    const std::vector<Damage> damages{
        {"Title.png", withSizeNote("Title.png", "1e7 1e7"), "Size", lookAtTheTitle},
        {"Title.png", withSizeNote("Title.png", "100000 100000"), "Size", lookAtTheTitle},
        {"Title.png", withSizeNote("Title.png", "3e38 3e38"), "Size", lookAtTheTitle},
        {"Title.png", withSizeNote("Title.png", "0.01 0.01"), "Size", lookAtTheTitle},
        {"Title.png", withSizeChunkOf("Title.png", 0x7E000000), "damaged", lookAtTheTitle},
        {"Swing_Baby_L.json", withDeepKey("Swing_Baby_L.json", 100'000), "nested deeper", rideTheSlide},
        {"Swing_Baby_L.json", withChain("Swing_Baby_L.json", 100'000), "bones", rideTheSlide},
        {wav.c_str(), firstBytes(wav, readFile(usualAssetFolder() / wav).size() / 2), "cut short", traceTheA},
        {wav.c_str(), withDataLength(wav, 0xFFFFFFF0), "cut short", traceTheA},
        {"Shower.mp3", firstBytes("Shower.mp3", 5000), "cut short", washHands},
    };
    testing::internal::CaptureStderr();
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.why);
        EXPECT_THAT(problemsPlaying(damage), ElementsAre(AllOf(HasSubstr(damage.file), HasSubstr(damage.why))));
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), IsEmpty());
}

// A tag on the title's music whose frame claims more than the tag holds: the game has no use for tags, so the music
// plays on as it is, and the decoder says nothing of it.
TEST(BadAssetsInPlay, MusicWithADamagedTagPlaysAndTheDecoderSaysNothing) {
    const std::string frame = "TIT2" + std::string("\0\0\x7f\x7f\0\0", 6) + "Kiboo";
    const std::string tag = "ID3" + std::string("\3\0\0\0\0\0", 6) + static_cast<char>(frame.size()) + frame;
    const SpoilableAssets assets;
    assets.replace("SchoolVan.mp3", tag + readFile(usualAssetFolder() / "SchoolVan.mp3"));
    testing::internal::CaptureStderr();
    {
        Play play(Replay::Options{.screen = Machine::Screen::Offscreen, .assetFolder = assets.path});
        lookAtTheTitle(play);
        EXPECT_THAT(play.takeProblems(), IsEmpty());
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), IsEmpty());
}

// A damaged settings file is said to be so; the game starts with the music on and writes the file anew.
TEST(BadAssetsInPlay, ADamagedSettingsFileIsWrittenAnew) {
    const TemporaryFolder data;
    writeFile(data.path / "settings.json", "{\"SoundOn\": \xff");
    Play play(Replay::Options{.dataFolder = data.path});
    play.waitForScene("MainMenu", 3);
    EXPECT_TRUE(services().settings.getBool("SoundOn"));
    std::vector<std::string> lines;
    for (const Problem& problem : play.takeProblems()) lines.push_back(problem.line);
    EXPECT_THAT(lines, testing::ElementsAre(HasSubstr("settings.json is damaged")));
    play.tapOn("PLay_BT.png");
    play.waitForScene("LevelScreen", 3);
    EXPECT_THAT(readFile(data.path / "settings.json"), HasSubstr("\"SoundOn\": true"));
}

namespace fs = std::filesystem;

constexpr const char* storedSettings = R"({"SoundOn":true,"level1":2})";

// What a file is, to tell whether anything changed it.
std::string describe(const fs::path& path) {
    const fs::file_status status = fs::symlink_status(path);
    std::ostringstream seen;
    seen << int(status.type()) << " mode " << std::oct << unsigned(status.permissions()) << std::dec;
    if (fs::is_symlink(status)) seen << " to " << fs::read_symlink(path).string();
    if (fs::is_regular_file(status)) seen << " of " << fs::file_size(path) << " bytes";
    if (fs::is_regular_file(status) && fs::file_size(path) < 1000) seen << ": " << readFile(path);
    return seen.str();
}

// The game played from a script in a child of its own whose time and memory are bounded, so that a game that waits or
// reads for ever fails the test, not the machine. Run by root, it plays as nobody, for whom permissions count.
Outcome playInAChild(const fs::path& data, const std::string& script, bool asNobody) {
    if (asNobody) shell("chown -hR nobody:nogroup " + data.string());
    const std::string user = asNobody ? "setpriv --reuid=nobody --regid=nogroup --clear-groups " : "";
#ifdef __SANITIZE_ADDRESS__
    const std::string bounded = "env ASAN_OPTIONS=$ASAN_OPTIONS:hard_rss_limit_mb=4000 timeout 120 ";
#else
    const std::string bounded = "prlimit --as=8000000000 timeout 120 ";
#endif
    return shell("printf '" + script + "' | " + user + "env HOME=" + data.string() + " " + bounded +
                 KIBOO_BUILD_DIR "/kiboo-replay --data " + data.string() + " -");
}

// Whether root can play the game as nobody here: nobody must be able to reach the build and its sources.
bool nobodyCanPlay() {
    const TemporaryFolder data;
    return playInAChild(data.path, "wait 0.1\\n", true).status == 0;
}

// Where the last dump showed a picture: left, bottom, right, top.
std::optional<std::array<float, 4>> boxOf(const std::string& output, const std::string& file) {
    std::optional<std::array<float, 4>> box;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string time;
        std::string kind;
        std::string name;
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
        std::getline(words, time, '\t');
        std::getline(words, kind, '\t');
        std::getline(words, name, '\t');
        if (kind == "sprite" && name == file && words >> x >> y >> width >> height) {
            box = std::array{x, y, x + width, y + height};
        }
    }
    return box;
}

struct OddSettings {
    const char* what;
    void (*make)(const fs::path& file);
    bool readable;  ///< its values count
    bool forRootToo = true;
};

// A settings file that the game cannot or may not replace is named in one line and stays as it was, whatever the game
// changes; the game plays on, with what it could read, and nothing waits for a pipe or reads without end.
TEST(BadSettingsFilesInPlay, AreNamedAndLeftAsTheyAreWhileTheGamePlaysOn) {
    const std::vector<OddSettings> odd{
        {"unreadable",
         [](const fs::path& file) {
             writeFile(file, storedSettings);
             fs::permissions(file, fs::perms::none);
         },
         false, false},
        {"read-only",
         [](const fs::path& file) {
             writeFile(file, storedSettings);
             fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         },
         true},
        {"a pipe", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }, false},
        {"a link to an endless device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }, false},
        {"a hundred megabytes",
         [](const fs::path& file) {
             writeFile(file, storedSettings);
             fs::resize_file(file, 100 << 20);
         },
         false},
    };
    const bool root = getuid() == 0;
    const bool asNobody = root && nobodyCanPlay();
    for (const OddSettings& settings : odd) {
        SCOPED_TRACE(settings.what);
        if (root && !asNobody && !settings.forRootToo) {
            std::cout << "Not tried: " << settings.what << ", which root reads all the same, as nobody cannot reach "
                      << KIBOO_BUILD_DIR << '\n';
            continue;
        }
        const TemporaryFolder data;
        const fs::path file = data.path / "settings.json";
        settings.make(file);
        const std::string before = describe(file);

        // The playground menu stores whose turn its hint is when the game ends.
        const Outcome played = playInAChild(data.path, "open SecLevelScreen\\nwait 5\\ndump\\n", asNobody);
        EXPECT_EQ(played.status, 0) << played.output;
        EXPECT_THAT(played.output, HasSubstr("scene\tSecLevelScreen"));
        std::vector<std::string> named;
        std::istringstream lines(played.output);
        for (std::string line; std::getline(lines, line);) {
            if (line.find("settings.json") != std::string::npos) named.push_back(line);
        }
        EXPECT_THAT(named, testing::ElementsAre(HasSubstr("leaves it as it is")));
        EXPECT_EQ(describe(file), before);
        EXPECT_EQ(std::distance(fs::directory_iterator(data.path), fs::directory_iterator()), 1) << "a file left over";
        if (settings.readable) {
            const auto hand = boxOf(played.output, "Hand1.png");
            const auto slide = boxOf(played.output, "Lasarpati_level_2.png");
            ASSERT_TRUE(hand && slide) << played.output;
            const float x = ((*hand)[0] + (*hand)[2]) / 2;
            const float y = ((*hand)[1] + (*hand)[3]) / 2;
            EXPECT_TRUE(x > (*slide)[0] && x < (*slide)[2] && y > (*slide)[1] && y < (*slide)[3])
                << "the hint is not at the slide, whose turn the file says it is";
        }
    }
}

}  // namespace
}  // namespace kiboo::day
