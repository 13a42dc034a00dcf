#pragma once

// The kinds of data that the three tracing lessons are written in.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>

#include "engine/Geometry.h"

namespace kiboo {

/// A short list of fixed capacity that a constant table can hold.
template <class T, size_t capacity>
struct Few {
    constexpr Few() = default;
    constexpr Few(std::initializer_list<T> list) {
        for (const T& item : list) items.at(count++) = item;
    }

    constexpr const T* begin() const { return items.data(); }
    constexpr const T* end() const { return items.data() + count; }
    constexpr size_t size() const { return count; }
    constexpr bool empty() const { return count == 0; }
    constexpr const T& operator[](size_t i) const { return items.at(i); }

    std::array<T, capacity> items{};
    size_t count = 0;
};

/// One step of a hand's path. Points are design points of the trace area; a checkpoint is read where it stands.
struct HandStep {
    enum Kind : uint8_t { Show, Move, Put };

    Kind kind = Show;
    Seconds seconds = 0;
    Vec2 point{};
    int checkpoint = 0;  ///< 1 to K, in place of `point`
    float beside = 0;    ///< window pixels to the right of the checkpoint (left when negative)
};

constexpr HandStep appear() {
    return {};
}
constexpr HandStep glide(Seconds seconds, Vec2 point) {
    return {.kind = HandStep::Move, .seconds = seconds, .point = point};
}
constexpr HandStep glideTo(Seconds seconds, int checkpoint, float beside = 0) {
    return {.kind = HandStep::Move, .seconds = seconds, .checkpoint = checkpoint, .beside = beside};
}
/// Once, before the path begins.
constexpr HandStep putAt(Vec2 point) {
    return {.kind = HandStep::Put, .point = point};
}

using HandPath = Few<HandStep, 12>;

/// The crayons, in the order of their swatches, with the voice that names each.
struct Crayon {
    Color color;
    const char* voice;
};

inline constexpr std::array<Crayon, 10> crayons{{
    {{0, 24, 255}, "blueColor.mp3"},
    {{197, 0, 255}, "purpleColor.mp3"},
    {{254, 0, 0}, "redColor.mp3"},
    {{13, 254, 1}, "greenColor.mp3"},
    {{255, 180, 0}, "orangeColor.mp3"},
    {{255, 0, 240}, "pinkColor.mp3"},
    {{255, 234, 1}, "yellowColor.mp3"},
    {{105, 52, 10}, "brownColor.mp3"},
    {{85, 85, 85}, "grayColor.mp3"},
    {{0, 0, 0}, "blackColor.mp3"},
}};

/// The crayon of a `Color_Index`, or none for a value outside 1 to 10.
constexpr std::optional<Color> crayonColor(int index) {
    if (index < 1 || index > static_cast<int>(crayons.size())) return std::nullopt;
    return crayons.at(index - 1).color;
}

/// The fill's colour until a crayon is given to it.
inline constexpr Color unpaintedFill{255, 3, 184};

}  // namespace kiboo
