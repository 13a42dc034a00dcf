/*
 * Turns the centre-lines drawn in the SVG sheets into lists of points that a test can run a finger
 * along. A named path is read command by command into finely stepped strokes, which are then
 * thinned to the wanted spacing. The other two functions build new strokes from such a result, a
 * leading share or a sideways copy, and leave their input as it was.
 */
#include "tracing/GlyphLines.h"

#include <pugixml.hpp>

#include <sstream>
#include <stdexcept>

namespace kiboo {
namespace {

// SVG counts y downwards and design points count it upwards, so a y of 100 in the sheet becomes
// 540.
constexpr float frameHeight = 640;

Vec2 bezier(Vec2 a, Vec2 b, Vec2 c, Vec2 d, double t) {
    const double u = 1 - t;
    return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}

// Points every `spacing` units along a polyline.
std::vector<Vec2> evenlySpaced(const std::vector<Vec2>& fine, float spacing) {
    // Needs at least one point. The result picks from the fine points and adds none between them,
    // so a gap may run slightly over the spacing.
    std::vector<Vec2> even{fine.front()};
    float carried = 0;
    for (size_t i = 1; i < fine.size(); ++i) {
        carried += (fine[i] - fine[i - 1]).length();
        // The last point is kept however near it lies, so that a stroke still ends where its path
        // does.
        if (carried >= spacing || i + 1 == fine.size()) {
            even.push_back(fine[i]);
            carried = 0;
        }
    }
    return even;
}

}  // namespace

Strokes glyphLine(const std::string& sheet, const std::string& name, float spacing) {
    pugi::xml_document document;
    const std::string file = std::string(KIBOO_SOURCE_DIR) + "/assets/tracing/" + sheet;
    if (!document.load_file(file.c_str())) throw std::runtime_error("cannot read " + file);
    const pugi::xml_node path =
        document.find_node([&](const pugi::xml_node& node) { return node.attribute("id").value() == "line-" + name; });
    if (!path) throw std::runtime_error("no line-" + name + " in " + sheet);

    std::string d = path.attribute("d").value();
    for (char& c : d) {
        if (c == ',') c = ' ';
    }
    std::istringstream in(d);
    std::vector<std::vector<Vec2>> fine;
    const auto read = [&] {
        float x = 0;
        float y = 0;
        in >> x >> y;
        return Vec2{x, frameHeight - y};
    };
    char command = 0;
    while (in >> std::ws && !in.eof()) {
        // Coordinates without a letter of their own repeat the last command, as in "L 1 2 3 4".
        if (std::isalpha(in.peek())) in >> command;
        if (command == 'M') {
            fine.push_back({read()});
        } else if (command == 'L') {
            // L and C go on from the last point, so a path has to open with M.
            const Vec2 from = fine.back().back();
            const Vec2 to = read();
            for (int i = 1; i <= 50; ++i) fine.back().push_back(from + (to - from) * (i / 50.0));
        } else if (command == 'C') {
            const Vec2 from = fine.back().back();
            const Vec2 b = read();
            const Vec2 c = read();
            const Vec2 to = read();
            for (int i = 1; i <= 50; ++i) fine.back().push_back(bezier(from, b, c, to, i / 50.0));
        } else {
            throw std::runtime_error(std::string("line-") + name + " has a command " + command +
                                     " that is not M, L or C");
        }
    }
    Strokes strokes;
    for (const auto& stroke : fine) strokes.push_back(evenlySpaced(stroke, spacing));
    return strokes;
}

Strokes firstPart(const Strokes& strokes, double share) {
    double total = 0;
    for (const auto& stroke : strokes) {
        for (size_t i = 1; i < stroke.size(); ++i) total += (stroke[i] - stroke[i - 1]).length();
    }
    double left = total * share;
    Strokes part;
    for (const auto& stroke : strokes) {
        part.push_back({stroke.front()});
        for (size_t i = 1; i < stroke.size() && left > 0; ++i) {
            // The step that uses up the length is kept whole: with 50 left and points 6 apart,
            // nine steps are taken, 54 units.
            left -= (stroke[i] - stroke[i - 1]).length();
            part.back().push_back(stroke[i]);
        }
        if (left <= 0) break;
    }
    return part;
}

Strokes alongside(const Strokes& strokes, float by) {
    Strokes moved;
    for (const auto& stroke : strokes) {
        moved.emplace_back();
        for (size_t i = 0; i < stroke.size(); ++i) {
            // The direction runs from the point before to the point after, and at either end from
            // the end point itself.
            const Vec2 along = stroke[std::min(i + 1, stroke.size() - 1)] - stroke[i == 0 ? 0 : i - 1];
            const float length = along.length();
            const Vec2 left = length > 0 ? Vec2{-along.y, along.x} * (by / length) : Vec2{};
            moved.back().push_back(stroke[i] + left);
        }
    }
    return moved;
}

}  // namespace kiboo
