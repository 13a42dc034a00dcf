#pragma once

#include <filesystem>

#include "engine/Devices.h"

namespace kiboo {

/// The assets beside the program, or where an installation puts them.
std::filesystem::path usualAssetFolder();
/// The user's standard data folder for the game; empty when there is none.
std::filesystem::path usualDataFolder();

class Files final : public Storage {
public:
    Files(std::filesystem::path assetFolder, std::filesystem::path dataFolder)
        : assetFolder(std::move(assetFolder)), dataFolder(std::move(dataFolder)) {}

    std::optional<std::string> readAsset(const std::string& file) override;
    std::optional<std::string> readData(const std::string& file) override;
    bool writeData(const std::string& file, const std::string& bytes) override;

private:
    std::filesystem::path assetFolder;
    std::filesystem::path dataFolder;
};

}  // namespace kiboo
