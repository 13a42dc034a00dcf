/*
 * Reads a property list into a ParticleFile whose fields start at their defaults, and throws at
 * the first thing it cannot accept. parse() walks the keys of the top dictionary and takes the
 * element after each as its value. Numbers find their field through a table of member pointers,
 * while the picture, colours and switches are matched by name. A key given twice keeps its last
 * value.
 */
#include "engine/ParticleFile.h"

#include <pugixml.hpp>

#include <charconv>
#include <map>
#include <stdexcept>

namespace kiboo {
namespace {

using File = ParticleFile;

// A new number field needs its line here too, or parse() rejects its key as unknown.
const std::map<std::string_view, float File::*> numberKeys{
    {"burst", &File::burst},
    {"rate", &File::rate},
    {"duration", &File::duration},
    {"life", &File::life},
    {"lifeSpread", &File::lifeSpread},
    {"offsetX", &File::offsetX},
    {"offsetY", &File::offsetY},
    {"areaWidth", &File::areaWidth},
    {"areaHeight", &File::areaHeight},
    {"angle", &File::angle},
    {"angleSpread", &File::angleSpread},
    {"speed", &File::speed},
    {"speedSpread", &File::speedSpread},
    {"gravityX", &File::gravityX},
    {"gravityY", &File::gravityY},
    {"drag", &File::drag},
    {"sway", &File::sway},
    {"size", &File::size},
    {"sizeSpread", &File::sizeSpread},
    {"growth", &File::growth},
    {"rotationSpread", &File::rotationSpread},
    {"spin", &File::spin},
    {"spinSpread", &File::spinSpread},
    {"flutter", &File::flutter},
    {"opacity", &File::opacity},
    {"fadeIn", &File::fadeIn},
    {"fadeOut", &File::fadeOut},
};

float numberIn(pugi::xml_node value, const std::string& key) {
    constexpr float largest = 10'000;
    const std::string_view text = value.child_value();
    float number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be a number, so "12px" and an empty value fail. The comparison is
    // negated so that NaN, which from_chars accepts, fails as well. Infinity is over the limit, so
    // an endless duration comes only from leaving the key out.
    if (error != std::errc{} || end != text.end() || !(std::abs(number) <= largest)) {
        throw std::runtime_error("\"" + key + "\" needs a number up to 10000");
    }
    return number;
}

std::vector<Color> colorsIn(pugi::xml_node array) {
    std::vector<Color> colors;
    for (const pugi::xml_node item : array.children()) {
        const std::string_view text = item.child_value();
        unsigned rgb = 0;
        // Reading must reach the end of the text: "#12345g" has the right length but stops at the
        // g.
        if (text.size() != 7 || text[0] != '#' || std::from_chars(&text[1], text.end(), rgb, 16).ptr != text.end()) {
            throw std::runtime_error("a colour is not #rrggbb");
        }
        // The casts keep the low byte: "#ff8000" gives ff, then ff80 cut to 80, then 00, which is
        // 255, 128, 0.
        colors.push_back({static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)});
    }
    // The emitter picks a colour by remainder of this count, which must not be zero.
    if (colors.empty()) throw std::runtime_error("\"colors\" is empty");
    return colors;
}

}  // namespace

ParticleFile ParticleFile::parse(const std::string& xml) {
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(xml.data(), xml.size()); !parsed) {
        throw std::runtime_error(parsed.description());
    }
    ParticleFile file;
    for (const pugi::xml_node keyNode : document.child("plist").child("dict").children("key")) {
        const std::string key = keyNode.child_value();
        const pugi::xml_node value = keyNode.next_sibling();
        // A boolean is told by the element's name, not its text; anything but "true" counts as
        // false.
        const bool isTrue = std::string_view(value.name()) == "true";
        if (const auto number = numberKeys.find(key); number != numberKeys.end()) {
            file.*number->second = numberIn(value, key);
        } else if (key == "picture") {
            file.picture = value.child_value();
        } else if (key == "colors") {
            file.colors = colorsIn(value);
        } else if (key == "additive") {
            file.additive = isTrue;
        } else if (key == "facesMotion") {
            file.facesMotion = isTrue;
        } else {
            throw std::runtime_error("unknown key \"" + key + "\"");
        }
    }
    // Also catches a document without the expected plist and dict: pugixml then yields empty
    // nodes, and the loop above never runs.
    if (file.picture.empty()) throw std::runtime_error("it names no picture");
    return file;
}

}  // namespace kiboo
