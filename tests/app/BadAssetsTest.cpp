/*
 * Starts the game over assets with one file spoilt at a time, and feeds damaged particle files
 * straight to their parser. A bad asset must cost one problem line and not the run; a bad particle
 * file must throw with a telling message.
 */
#include "engine/ParticleFile.h"
#include "support/Play.h"

namespace kiboo {
namespace {

struct Spoilt {
    const char* file;
    const char* bytes;  ///< nothing: the file is gone
    const char* why;
};

// For the two sounds `why` repeats the file's name, so their line is checked for the name alone.
constexpr Spoilt spoilt[] = {
    {"Loddig_bg.png", nullptr, "missing"},
    {"Title.png", "\x89PNG\r\n\x1a\n not really", "damaged"},
    {"PLay_BT.png", "", "damaged"},
    {"TitleOFgame.mp3", "ID3 and then nothing", "TitleOFgame.mp3"},
    {"SchoolVan.mp3", nullptr, "SchoolVan.mp3"},
};

// One clear line that names the file, and the game goes on to its title screen.
TEST(BadAssets, AreNamedOnceAndTheGameGoesOn) {
    for (const Spoilt& spoil : spoilt) {
        // Made anew in each round, so that the damage of one case does not reach the next.
        const SpoilableAssets assets;
        if (spoil.bytes) {
            assets.replace(spoil.file, spoil.bytes);
        } else {
            std::filesystem::remove(assets.path / spoil.file);
        }
        Replay game({.assetFolder = assets.path});
        // Long enough to pass the loading screen, which lasts 2.5 seconds.
        game.wait(3);
        EXPECT_TRUE(std::ranges::any_of(game.events, [](const Replay::Event& event) {
            return event.kind == "scene" && event.what == "MainMenu";
        })) << spoil.file;
        std::vector<std::string> lines;
        for (const Problem& problem : game.takeProblems()) lines.push_back(problem.line);
        // One matcher means exactly one line: a second report of the same file fails too.
        EXPECT_THAT(
            lines, testing::ElementsAre(testing::AllOf(testing::HasSubstr(spoil.file), testing::HasSubstr(spoil.why))));
    }
}

TEST(BadAssets, ParticleFilesSayWhatIsWrongWithThem) {
    // In turn: a `dict` that is never closed, a file without its picture, and a key `glow` that
    // the parser must refuse by name.
    const std::pair<const char*, const char*> damaged[] = {
        {"<plist><dict><key>picture</key>", "mismatch"},
        {"<plist><dict><key>size</key><real>4</real></dict></plist>", "picture"},
        {"<plist><dict><key>picture</key><string>a.png</string><key>glow</key><real>1</real></dict></plist>", "glow"},
    };
    for (const auto& [xml, why] : damaged) {
        EXPECT_THAT([&] { ParticleFile::parse(xml); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(why)))
            << xml;
    }
}

}  // namespace
}  // namespace kiboo
