#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace kiboo {

using Seconds = double;
/// Positive is clockwise.
using Degrees = double;

/// A point or a distance; the origin is at the bottom left and y goes up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(auto x, auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(auto width, auto height) : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    constexpr bool operator==(const Size&) const = default;
    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
};

/// A factor for each axis; one number serves for both.
struct Scale {
    float x = 1;
    float y = 1;

    constexpr Scale() = default;
    constexpr Scale(double both) : Scale(both, both) {}  // NOLINT(google-explicit-constructor)
    constexpr Scale(double x, double y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}
};

/// An upright box. Its edges count as inside.
struct Rect {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }

    constexpr float width() const { return right - left; }
    constexpr float height() const { return top - bottom; }
    constexpr Vec2 centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
    constexpr bool isEmpty() const { return right <= left || top <= bottom; }
    constexpr bool contains(Vec2 point) const {
        return point.x >= left && point.x <= right && point.y >= bottom && point.y <= top;
    }
    constexpr bool contains(const Rect& other) const {
        return other.left >= left && other.right <= right && other.bottom >= bottom && other.top <= top;
    }
    constexpr bool intersects(const Rect& other) const {
        return other.left <= right && other.right >= left && other.bottom <= top && other.top >= bottom;
    }
    constexpr Rect clippedTo(const Rect& other) const {
        return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                std::min(top, other.top)};
    }
};

constexpr double radians(Degrees angle) {
    return angle * std::numbers::pi / 180;
}

/// An affine map: a point (x, y) goes to origin + x * across + y * up.
struct Transform {
    Vec2 across{1, 0};
    Vec2 up{0, 1};
    Vec2 origin;

    /// Scales and turns about `pivot`, then puts the pivot at `position`.
    static Transform placing(Vec2 pivot, Vec2 position, Scale scale, Degrees rotation) {
        const double cosine = rotation == 0 ? 1 : std::cos(radians(rotation));
        const double sine = rotation == 0 ? 0 : std::sin(radians(rotation));
        Transform map{Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, {}};
        map.origin = position - map(pivot);
        return map;
    }

    constexpr Vec2 operator()(Vec2 point) const {
        return {origin.x + across.x * point.x + up.x * point.y, origin.y + across.y * point.x + up.y * point.y};
    }

    /// The upright box round the mapped one.
    constexpr Rect operator()(const Rect& box) const {
        const Vec2 centre = (*this)(box.centre());
        const float halfWidth = (std::abs(across.x) * box.width() + std::abs(up.x) * box.height()) / 2;
        const float halfHeight = (std::abs(across.y) * box.width() + std::abs(up.y) * box.height()) / 2;
        return {centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight};
    }

    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        const Transform linear{across, up, {}};
        return {linear(inner.across), linear(inner.up), (*this)(inner.origin)};
    }

    /// The point that maps to `point`. A map that has shrunk to nothing gives one that no box contains.
    constexpr Vec2 unmap(Vec2 point) const {
        const float area = across.x * up.y - up.x * across.y;
        if (area == 0) return {NAN, NAN};
        const Vec2 offset = point - origin;
        return {(offset.x * up.y - offset.y * up.x) / area, (offset.y * across.x - offset.x * across.y) / area};
    }
};

struct Color {
    uint8_t red = 255;
    uint8_t green = 255;
    uint8_t blue = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color white{255, 255, 255};
inline constexpr Color grey{166, 166, 166};
inline constexpr Color black{0, 0, 0};

}  // namespace kiboo
