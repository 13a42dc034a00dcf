#pragma once

#include <array>

#include "engine/Sprite.h"

namespace kiboo {

/// Those who ride the school bus, seen through its windows.
struct Passengers {
    /// Seats them inside `bus`, a sprite of "SchoolBus.png".
    explicit Passengers(Sprite& bus)
        : kids{bus.add("Stud1.png", {.at = {272, 226}, .z = -1}), bus.add("Stud2.png", {.at = {132, 214}, .z = -1}),
               bus.add("Stud3.png", {.at = {62, 212}, .z = -1}), bus.add("Stud4.png", {.at = {196, 216}, .z = -1})},
          girl(bus.add("Baby_Bus_1.png", {.at = {388, 216}, .scale = 1.3, .z = -1})) {
        bus.add("Bus1Mirror.png", {.at = {364, 192}, .z = -2});
    }

    std::array<Sprite*, 4> kids;
    Sprite* girl;
};

}  // namespace kiboo
