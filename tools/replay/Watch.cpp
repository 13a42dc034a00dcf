/*
 * Keeps watch over a play in two independent ways: one follows the printed events and remembers
 * which loops still sound, the other compares the game's global indices with a table of upper
 * limits. Both report by throwing, at the first fault they meet.
 */
#include "replay/Watch.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>

#include "common/GameIndices.h"

namespace kiboo {
namespace {

struct Index {
    const char* name;
    // A reference, so that the table, built once, shows the game's present value at each check.
    const int& value;
    int last;
};

// A game index outside these ranges is a fault wherever it came from.
const auto indices = std::to_array<Index>({
    {"NEXT", NEXT, 5},
    {"StudyLevelScreen_Index", StudyLevelScreen_Index, 2},
    {"Tool_Index", Tool_Index, 26},
    {"Tool_Index_Small", Tool_Index_Small, 26},
    {"Tool_Index_number", Tool_Index_number, 20},
    {"Color_Index", Color_Index, 10},
    {"Level_Index", Level_Index, 26},
    {"DressUp_Index", DressUp_Index, 4},
    {"Level_Index_Pic", Level_Index_Pic, 25},
    {"Level_Index_Pic_Animal", Level_Index_Pic_Animal, 18},
});

}  // namespace

// A looping sound ends with its scene, whatever ended the scene.
void Watch::listen(const std::string& news) {
    std::istringstream lines(news);
    for (std::string time, kind, what;
         std::getline(lines, time, '\t') && std::getline(lines, kind, '\t') && std::getline(lines, what);) {
        if (kind == "loop") loops.push_back(what);
        // A stop takes away one entry, so a sound looped twice needs two stops; a stop for a sound
        // that isn't looping changes nothing.
        if (const auto sounding = std::ranges::find(loops, what); kind == "stop" && sounding != loops.end()) {
            loops.erase(sounding);
        }
        if (kind == "scene" && !loops.empty()) throw std::runtime_error(loops.front() + " sounds on into " + what);
    }
}

void Watch::checkIndices() {
    for (const Index& index : indices) {
        // The lowest valid index is 1, so `NEXT` passes from 1 to 5 and throws at 0 or 6.
        if (index.value < 1 || index.value > index.last) {
            throw std::runtime_error(std::string(index.name) + " is " + std::to_string(index.value));
        }
    }
}

}  // namespace kiboo
