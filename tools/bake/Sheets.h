#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kiboo::bake {

/// One picture cut out of a sheet, as an SVG document that refers to nothing outside itself.
struct Drawing {
    std::string file;
    std::string svg;
    double width = 0;    ///< design units
    double height = 0;   ///< design units
    double density = 0;  ///< pixels a design unit
};

/// The SVG sources, each parsed once however many others borrow from it. Faults are thrown with the sheet's name.
class Sheets {
public:
    /// Every element of the sheet that is marked `kiboo:picture`.
    std::vector<Drawing> picturesOf(const std::filesystem::path& path);

    /// The sheet as an artist sees it.
    Drawing whole(const std::filesystem::path& path);

private:
    struct Sheet {
        std::filesystem::path path;
        pugi::xml_document document;
        std::map<std::string, pugi::xml_node> byId;
    };
    class Cutter;

    const Sheet& load(const std::filesystem::path& path);

    std::map<std::filesystem::path, std::unique_ptr<Sheet>> loaded;
};

}  // namespace kiboo::bake
