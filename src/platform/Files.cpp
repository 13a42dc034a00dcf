#include "platform/Files.h"

#include <unistd.h>

#include <cerrno>

#include "engine/Problems.h"
#include "platform/Sdl.h"

namespace kiboo {
namespace fs = std::filesystem;
namespace {

using SdlString = SdlOwned<char, SDL_free>;

std::optional<std::string> readWhole(const fs::path& path) {
    std::error_code ignored;
    if (fs::is_directory(path, ignored)) return std::nullopt;
    size_t length = 0;
    const SdlString bytes{static_cast<char*>(SDL_LoadFile(path.c_str(), &length))};
    if (!bytes) return std::nullopt;
    return std::string(bytes.get(), length);
}

std::error_code writeToDisk(const fs::path& path, const std::string& bytes) {
    const SdlOwned<FILE, fclose> file{fopen(path.c_str(), "wb")};
    const bool written = file && fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                         fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return {written ? 0 : errno, std::generic_category()};
}

}  // namespace

fs::path usualAssetFolder() {
    const SdlString base{SDL_GetBasePath()};
    const fs::path program = base ? base.get() : "";
    std::error_code ignored;
    return fs::is_directory(program / "assets", ignored) ? program / "assets" : program / KIBOO_INSTALLED_ASSETS;
}

fs::path usualDataFolder() {
    const SdlString folder{SDL_GetPrefPath("", "kiboo")};
    return folder ? folder.get() : "";
}

std::optional<std::string> Files::readAsset(const std::string& file) {
    auto bytes = readWhole(assetFolder / file);
    if (!bytes) reportBadAsset(file, "it is missing or unreadable");
    return bytes;
}

std::optional<std::string> Files::readData(const std::string& file) {
    return dataFolder.empty() ? std::nullopt : readWhole(dataFolder / file);
}

bool Files::writeData(const std::string& file, const std::string& bytes) {
    if (dataFolder.empty()) {
        reportProblem("cannot write " + file + ": no data folder could be made");
        return false;
    }
    const fs::path path = dataFolder / file;
    const fs::path unfinished = dataFolder / (file + "." + std::to_string(getpid()) + ".part");
    std::error_code error;
    fs::create_directories(dataFolder, error);
    if (!error) error = writeToDisk(unfinished, bytes);
    if (!error) fs::rename(unfinished, path, error);
    if (!error) return true;
    reportProblem("cannot write " + path.string() + ": " + error.message());
    fs::remove(unfinished, error);
    return false;
}

}  // namespace kiboo
