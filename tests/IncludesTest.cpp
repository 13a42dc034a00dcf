/*
 * Checks the layering of the source tree by reading its include lines as text. `includesIn`
 * collects them, `breaches` judges them against the folder table and hands the quoted ones to
 * `Circles`, which looks for loops. One test wants no breach in the real tree, and a second plants
 * a small tree with known breaches to prove that they are caught. A third reads the build's
 * compile commands to see which sources have the device headers within reach.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "replay/TemporaryFolder.h"
#include "support/Play.h"

namespace kiboo {
namespace {

namespace fs = std::filesystem;

// Each folder of the game, and the folders below it that it may include besides itself.
const std::map<std::string, std::set<std::string>> mayInclude{
    {"desktop", {"app", "story", "tracing", "study", "playground", "common", "platform", "engine"}},
    {"app", {"story", "tracing", "study", "playground", "common", "platform", "engine"}},
    {"story", {"common", "engine"}},
    {"tracing", {"common", "engine"}},
    {"study", {"common", "engine"}},
    {"playground", {"common", "engine"}},
    {"common", {"engine"}},
    {"platform", {"engine"}},
    {"engine", {}},
};

// The device's own headers: SDL's and the Java VM's.
const std::regex deviceHeader{R"(SDL[^/]*\.h|SDL2/.*|jni(_md)?\.h)"};
// Group 1 is the opening mark, which tells quoted from angled, and group 2 the path. Spaces may
// stand before and after the `#`.
const std::regex includeLine{R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"};

struct Include {
    std::string from;  ///< the including file, as `src/engine/Node.h`
    int line;
    std::string header;
    bool quoted;
};

// The part before the first slash: `engine/Node.h` gives `engine`. Without a slash `find` returns
// npos and the whole name comes back, as for `SDL.h`.
std::string folderOf(const std::string& path) {
    return path.substr(0, path.find('/'));
}

std::vector<Include> includesIn(const fs::path& root) {
    std::vector<Include> found;
    for (const char* tree : {"src", "tools"}) {
        // The directory iterator throws on a folder that does not exist.
        if (!fs::exists(root / tree)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / tree)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h") continue;
            std::ifstream file(entry.path());
            int number = 0;
            std::smatch match;
            for (std::string text; std::getline(file, text);) {
                ++number;
                if (!std::regex_search(text, match, includeLine)) continue;
                // `generic_string` writes forward slashes on any platform; `folderOf` and the
                // expected texts count on them.
                found.push_back(
                    {fs::relative(entry.path(), root).generic_string(), number, match[2], match[1] == "\""});
            }
        }
    }
    // Directory iteration has no fixed order. Sorting by file, then line, gives the breaches the
    // order that the second test spells out.
    std::ranges::sort(found, {}, [](const Include& include) { return std::pair(include.from, include.line); });
    return found;
}

// Walks the includes from file to file, and notes each circle as `a -> b -> a`.
struct Circles {
    std::map<std::string, std::vector<std::string>> edges;
    std::map<std::string, int> state;  // 0 unseen, 1 on the path, 2 done
    std::vector<std::string> path;
    std::vector<std::string> found;

    // A depth-first walk. Meeting a file that is still on the path closes a circle; a finished
    // file is not entered again, so the walk ends however the includes are tangled.
    void walk(const std::string& file) {
        state[file] = 1;
        path.push_back(file);
        for (const std::string& next : edges[file]) {
            if (state[next] == 1) {
                std::string circle;
                // Starts where the repeated file stands on the path, so files that merely lead
                // into the circle are left out. With the path A, B, C and C including B, it says
                // `B -> C -> B`.
                for (auto at = std::ranges::find(path, next); at != path.end(); ++at) circle += *at + " -> ";
                found.push_back("a circle: " + circle + next);
            } else if (state[next] == 0) {
                walk(next);
            }
        }
        path.pop_back();
        state[file] = 2;
    }
};

// Every include in the game's sources and tools that breaks the house's layers, one line each.
std::vector<std::string> breaches(const fs::path& root) {
    std::vector<std::string> said;
    Circles circles;
    for (const Include& include : includesIn(root)) {
        const std::string where = include.from + ":" + std::to_string(include.line) + " includes " + include.header;
        const std::string tree = folderOf(include.from);
        // Drops the tree first: `src/engine/Node.h` becomes `engine/Node.h`, then `engine`.
        const std::string folder = folderOf(include.from.substr(tree.size() + 1));
        if (!include.quoted) {
            // Angled includes are held to the device rule alone. They name no folder of the game,
            // so they skip the layers and the circles.
            if (std::regex_match(include.header, deviceHeader) && !(tree == "src" && folder == "platform"))
                said.push_back(where + ", which only platform/ may");
            continue;
        }
        // A quoted path may be rooted in either tree. What exists in neither adds no edge.
        for (const char* under : {"src/", "tools/"}) {
            if (fs::exists(root / (under + include.header)))
                circles.edges[include.from].push_back(under + include.header);
        }
        const std::string to = folderOf(include.header);
        const auto layer = mayInclude.find(folder);
        // Tools may include from any layer, so they leave here, but their device headers and
        // circles have been looked at above.
        if (tree != "src" || to == folder) continue;
        if (layer == mayInclude.end()) {
            said.push_back(include.from + " is in no layer of the game");
        } else if (!layer->second.contains(to)) {
            said.push_back(where + ", above it");
        }
    }
    // Walking can add empty entries to `edges` through `operator[]`. Inserting into a `std::map`
    // leaves its iterators valid, so this loop can go on meanwhile.
    for (const auto& [file, _] : circles.edges) {
        if (circles.state[file] == 0) circles.walk(file);
    }
    // Circles come after the breaches of single includes, whatever files they run through.
    said.insert(said.end(), circles.found.begin(), circles.found.end());
    return said;
}

TEST(Includes, PointDownwardsOnlyAndOnlyThePlatformReachesTheDevice) {
    // Each breach is a readable line, so a failure prints the includes to mend.
    EXPECT_THAT(breaches(KIBOO_SOURCE_DIR), testing::IsEmpty());
}

TEST(Includes, AreCaughtGoingUpAcrossScenesInACircleOrToTheDevice) {
    const TemporaryFolder tree;
    const auto source = [&](const std::string& file, const std::string& text) {
        fs::create_directories((tree.path / file).parent_path());
        writeFile(tree.path / file, text);
    };
    source("src/engine/Node.h", "#include <vector>\n#include <SDL.h>\n");
    source("src/engine/Sprite.h", "#include \"engine/Node.h\"\n#include \"common/Banner.h\"\n");
    // The allowed case: the platform layer takes device headers and the engine, and must add
    // nothing to the list.
    source("src/platform/Window.cpp", "#include <SDL.h>\n#include <jni.h>\n#include \"engine/Node.h\"\n");
    source("src/story/Bath.cpp", "#include \"common/Banner.h\"\n#include \"tracing/Card.h\"\n");
    source("src/common/Banner.h", "#include \"common/Hand.h\"\n");
    // The odd spacing proves that the pattern still reads such a line; without it the circle with
    // `Banner.h` would stay open.
    source("src/common/Hand.h", "  #  include \"common/Banner.h\"\n");
    source("src/tracing/Card.h", "");
    // Reaching into `app` from a tool is no breach, but the angled SDL header is.
    source("tools/replay/Replay.cpp", "#include \"app/Game.h\"\n#include <SDL_mixer.h>\n");

    EXPECT_THAT(breaches(tree.path),
                testing::ElementsAre("src/engine/Node.h:2 includes SDL.h, which only platform/ may",
                                     "src/engine/Sprite.h:2 includes common/Banner.h, above it",
                                     "src/story/Bath.cpp:2 includes tracing/Card.h, above it",
                                     "tools/replay/Replay.cpp:2 includes SDL_mixer.h, which only "
                                     "platform/ may",
                                     "a circle: src/common/Banner.h -> src/common/Hand.h -> "
                                     "src/common/Banner.h"));
}

// Each source of the build by its folder, as `src/engine`, and whether its compile command has a folder with SDL's or
// the Java VM's headers on its include path. CMake writes each command on a line of its own, before its file.
std::map<std::string, std::map<std::string, bool>> deviceHeadersOnThePath(const fs::path& compileCommands) {
    static const std::regex commandLine{R"x(^\s*"command": "(.*)",$)x"};
    static const std::regex fileLine{R"x(^\s*"file": "(.*)",?$)x"};
    std::map<std::string, std::map<std::string, bool>> seen;
    std::ifstream commands(compileCommands);
    // Carried from a command line to the file line that follows it, and reset at the next command.
    bool device = false;
    std::smatch match;
    for (std::string line; std::getline(commands, line);) {
        if (std::regex_match(line, match, commandLine)) {
            device = false;
            std::istringstream words(match[1]);
            std::string previous;
            for (std::string word; words >> word; previous = word) {
                // Takes the folder from `-isystem dir`, `-I dir` and `-Idir`. Other words give an
                // empty path, which is skipped below.
                const fs::path folder = previous == "-isystem" || previous == "-I" ? word
                                        : word.starts_with("-I")                   ? word.substr(2)
                                                                                   : "";
                device = device || (!folder.empty() && (fs::exists(folder / "SDL.h") || fs::exists(folder / "jni.h")));
            }
        } else if (std::regex_match(line, match, fileLine)) {
            const fs::path file = fs::path(match[1].str()).lexically_relative(KIBOO_SOURCE_DIR);
            // Needs two folders and a name: `src/engine/Node.cpp` is filed under `src/engine`,
            // while a source directly in `src` is left out.
            if (std::distance(file.begin(), file.end()) > 2) {
                seen[(*file.begin() / *std::next(file.begin())).string()][file.generic_string()] = device;
            }
        }
    }
    return seen;
}

// Else a scene could include SDL through the platform layer's headers, and only the test above would say so; and the
// engine's own tests run with no SDL at all.
TEST(Includes, OfTheDevicesAreOnThePathOfThePlatformLayerAlone) {
    const auto seen = deviceHeadersOnThePath(KIBOO_BUILD_DIR "/compile_commands.json");
    // Finding the headers for the platform layer shows that the search works; otherwise the
    // expectations of false below could pass for nothing.
    ASSERT_TRUE(seen.contains("src/platform"));
    for (const auto& [file, device] : seen.at("src/platform")) EXPECT_TRUE(device) << file;
    for (const char* folder : {"src/engine", "src/common", "src/story", "src/tracing", "src/study", "src/playground",
                               "src/app", "tests/engine"}) {
        // A folder with no sources in the list fails here instead of passing an empty loop.
        ASSERT_TRUE(seen.contains(folder)) << folder;
        for (const auto& [file, device] : seen.at(folder)) EXPECT_FALSE(device) << file;
    }
}

}  // namespace
}  // namespace kiboo
