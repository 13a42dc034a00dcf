#include "day/Day.h"
#include "engine/Services.h"
#include "platform/Files.h"

namespace kiboo::day {
namespace {

using testing::AllOf;
using testing::Each;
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
        EXPECT_THAT(lines, AllOf(Not(IsEmpty()), Each(AllOf(HasSubstr(damage.file), HasSubstr(damage.why)))));
    }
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

}  // namespace
}  // namespace kiboo::day
