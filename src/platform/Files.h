#pragma once

#include <filesystem>
#include <mutex>
#include <set>

#include "engine/Devices.h"

namespace kiboo {

/// The assets beside the program, or where an installation puts them.
std::filesystem::path usualAssetFolder();
/// The game's folder in the user's data folder, $XDG_DATA_HOME/kiboo or ~/.local/share/kiboo; empty if there is none.
std::filesystem::path usualDataFolder();

/// Writes every byte to the open file and waits until they are on the disk; errno says why it could not.
bool writeAndSync(int file, const std::string& bytes);

/// Far beyond any file that the game writes into its data folder.
inline constexpr size_t largestDataFile = 64 * 1024;

class Files final : public Storage {
public:
    Files(std::filesystem::path assetFolder, std::filesystem::path dataFolder)
        : assetFolder(std::move(assetFolder)), dataFolder(std::move(dataFolder)) {}

    std::optional<std::string> readAsset(const std::string& file) override;
    /// Reads only a plain file, of at most `largestDataFile` bytes. One that is there but cannot be used, or that is
    /// read-only, is reported once and then left as it is for the whole run: `writeData` refuses to replace it.
    std::optional<std::string> readData(const std::string& file) override;
    bool writeData(const std::string& file, const std::string& bytes) override;

private:
    std::filesystem::path assetFolder;
    std::filesystem::path dataFolder;
    std::mutex keeping;  ///< `writeData` may run on another thread than `readData`
    std::set<std::string> kept;
};

}  // namespace kiboo
