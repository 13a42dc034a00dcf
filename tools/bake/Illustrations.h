#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>

namespace kiboo::bake {

/// The installed illustration pack. A sheet borrows `illustrations/NAME.svg#art`; that file is unpacked on first use,
/// so that an SVG editor finds it too.
class Illustrations {
public:
    Illustrations(std::filesystem::path pack, const std::filesystem::path& folder)
        : pack(std::move(pack)), folder(folder.lexically_normal()) {}

    bool holds(const std::filesystem::path& sheet) const { return sheet.parent_path() == folder; }
    void unpackIfOurs(const std::filesystem::path& sheet);

private:
    std::filesystem::path pack;
    std::filesystem::path folder;
    nlohmann::json icons;
};

}  // namespace kiboo::bake
