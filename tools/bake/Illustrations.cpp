/*
 * Writes a borrowed illustration out of the pack's JSON as an SVG file, unless that file already
 * exists.
 */
#include "bake/Illustrations.h"

#include <fstream>
#include <stdexcept>

namespace kiboo::bake {

void Illustrations::unpackIfOurs(const std::filesystem::path& sheet) {
    if (!holds(sheet) || exists(sheet)) return;
    // The pack is parsed only when a sheet is first found missing, then kept for later calls.
    if (icons.is_null()) {
        std::ifstream file(pack);
        if (!file) throw std::runtime_error(pack.string() + " is missing: run npm ci");
        icons = std::move(nlohmann::json::parse(file).at("icons"));
    }
    const std::string name = sheet.stem().string();
    if (!icons.contains(name)) throw std::runtime_error("the illustration pack has no \"" + name + "\"");

    create_directories(folder);
    // The shift brings the drawing's point 64, 64 to the origin, the middle of this viewBox.
    std::ofstream(sheet) << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-64 -64 128 128">)"
                         << R"svg(<g id="art" transform="translate(-64 -64)">)svg"
                         << icons[name].at("body").get<std::string>() << "</g></svg>\n";
}

}  // namespace kiboo::bake
