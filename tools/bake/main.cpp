// Turns the sources in assets/ into the flat folder of files that the game loads. docs/art.md tells how.

#include <algorithm>
#include <atomic>
#include <iostream>
#include <set>
#include <syncstream>
#include <thread>

#include "bake/Raster.h"
#include "bake/Sheets.h"

namespace {

namespace fs = std::filesystem;
using namespace kiboo::bake;

constexpr const char* usage =
    "usage: kiboo-bake SOURCES OUTPUT\n"
    "       kiboo-bake SOURCES --preview SHEET.svg OUTPUT.png [PIXELS_PER_UNIT]\n";

// The comparison is exact, so ".MP3" doesn't match. What is neither listed here nor ".svg" is
// passed over by bake.
bool isUsedAsItIs(const fs::path& file) {
    static const std::set<fs::path> endings{".mp3", ".wav", ".plist", ".json", ".atlas"};
    return endings.contains(file.extension());
}

// Returns whether all of them baked.
bool rasteriseAll(const std::vector<Drawing>& drawings, const fs::path& output) {
    std::atomic<size_t> next = 0;
    std::atomic<bool> allBaked = true;
    const auto work = [&] {
        // Each worker takes the next free index until they run out: with three drawings the
        // counter hands out 0, 1 and 2, and whoever gets 3 or more stops.
        for (size_t i = next++; i < drawings.size(); i = next++) {
            try {
                rasterise(drawings[i], output / drawings[i].file);
            } catch (const std::exception& fault) {
                // Caught here because an exception that leaves a thread ends the program; this way
                // the other drawings still bake. The synchronised stream keeps lines from
                // different workers whole.
                std::osyncstream(std::cerr) << "kiboo-bake: " << drawings[i].file << ": " << fault.what() << '\n';
                allBaked = false;
            }
        }
    };
    // hardware_concurrency may return 0 when it can't tell.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::jthread(work);
    // Destroying the threads joins them, which must happen before allBaked is read.
    workers.clear();
    return allBaked;
}

bool bake(const fs::path& sources, const fs::path& output) {
    create_directories(output);
    std::map<std::string, fs::path> makers;
    // The output is one flat folder, so equal names from different source folders would overwrite
    // each other. Claiming comes before any writing under that name.
    const auto claim = [&](const std::string& name, const fs::path& source) {
        if (const auto [first, isNew] = makers.emplace(name, source); !isNew) {
            throw std::runtime_error(name + " comes from both " + first->second.string() + " and " + source.string());
        }
    };

    Sheets sheets;
    std::vector<Drawing> stale;
    // Listed in full and sorted first, so files are handled in the same order on each run.
    const std::set<fs::path> files(fs::recursive_directory_iterator(sources), {});
    for (const fs::path& file : files) {
        if (isUsedAsItIs(file)) {
            claim(file.filename().string(), file);
            copy_file(file, output / file.filename(), fs::copy_options::update_existing);
        } else if (file.extension() == ".svg") {
            for (Drawing& drawing : sheets.picturesOf(file)) {
                claim(drawing.file, file);
                // A fresh picture is claimed as well, or the sweep below would delete its PNG.
                if (!isFresh(drawing, output / drawing.file)) stale.push_back(std::move(drawing));
            }
        }
    }

    // Removes PNGs that no source makes any more; other kinds of file stay. The listing is copied
    // into a set so that nothing is deleted during the iteration.
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(output), {})) {
        if (file.extension() == ".png" && !makers.contains(file.filename().string())) remove(file);
    }
    if (!stale.empty()) std::cout << "Baking " << stale.size() << " pictures" << std::endl;
    return rasteriseAll(stale, output);
}

}  // namespace

// Exits with 0 on success, 1 if anything failed to bake or threw, and 2 for wrong arguments.
int main(int argc, char** argv) try {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.size() == 2) return bake(fs::absolute(words[0]), words[1]) ? 0 : 1;
    if ((words.size() == 4 || words.size() == 5) && words[1] == "--preview") {
        Drawing sheet = Sheets().whole(fs::absolute(words[2]));
        // Without this argument the preview has one pixel a unit. Text that isn't a number makes
        // stod throw, which ends in the handler below.
        if (words.size() == 5) sheet.density = std::stod(words[4]);
        rasterise(sheet, words[3]);
        return 0;
    }
    std::cerr << usage;
    return 2;
} catch (const std::exception& fault) {
    std::cerr << "kiboo-bake: " << fault.what() << '\n';
    return 1;
}
