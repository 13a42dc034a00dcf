/*
 * Answers the game's calls to its host on a desktop by saving a finished picture among the user's
 * own. The target folder comes from the user's directory settings, with a fallback under the home
 * folder. The picture is read completely before anything is created, then written under the first
 * free name. A failure is reported once, where it happens, and comes back as an empty optional.
 */
#include "desktop/HostAnswers.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/Files.h"

namespace kiboo {
namespace fs = std::filesystem;
namespace {

fs::path fromEnvironment(const char* name) {
    // An unset variable and an empty one both give an empty path, so callers need only one test.
    const char* value = std::getenv(name);
    return value && *value ? value : "";
}

// A line such as XDG_PICTURES_DIR="$HOME/Bilder".
std::optional<fs::path> picturesLine(const std::string& line, const fs::path& home) {
    const std::string key = "XDG_PICTURES_DIR=\"";
    if (!line.starts_with(key) || !line.ends_with('"')) return std::nullopt;
    // For the line above, 31 characters less the key's 18 and the closing quote leave the 12 of
    // $HOME/Bilder. A line that is the key alone yields an empty text, which is refused below.
    std::string folder = line.substr(key.size(), line.size() - key.size() - 1);
    if (folder.starts_with("$HOME")) folder = home.string() + folder.substr(5);
    if (folder.empty() || folder.front() != '/') return std::nullopt;
    return folder;
}

std::string nameFor(std::time_t when, int copy) {
    std::tm local{};
    localtime_r(&when, &local);
    std::array<char, 32> stamp{};
    std::strftime(stamp.data(), stamp.size(), "%Y-%m-%d %H.%M.%S", &local);
    // The first copy has no number; later ones within the same second get (2), (3) and so on.
    return "Kiboo " + std::string(stamp.data()) + (copy > 1 ? " (" + std::to_string(copy) + ")" : "") + ".png";
}

std::nullopt_t cannotKeep(const fs::path& folder, const std::string& why) {
    std::cerr << "kiboo: cannot keep the picture in " << folder.string() << ": " << why << '\n';
    return std::nullopt;
}

}  // namespace

fs::path usualPicturesFolder() {
    const fs::path home = fromEnvironment("HOME");
    fs::path config = fromEnvironment("XDG_CONFIG_HOME");
    if (config.empty()) config = home / ".config";
    std::ifstream dirs(config / "user-dirs.dirs");
    // The first usable line wins. If the file cannot be opened, the loop does not run and the
    // fallback applies.
    for (std::string line; std::getline(dirs, line);) {
        if (const auto folder = picturesLine(line, home)) return *folder;
    }
    return home / "Pictures";
}

std::optional<fs::path> keepPicture(const fs::path& picture, const fs::path& folder, std::time_t when) {
    std::ifstream source(picture, std::ios::binary);
    std::ostringstream bytes;
    bytes << source.rdbuf();
    // An empty picture counts as unreadable, so no empty file is kept.
    if (!source || bytes.str().empty()) return cannotKeep(folder, picture.string() + " cannot be read");

    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return cannotKeep(folder, error.message());
    // A name is taken only by creating its file, so an earlier picture is never written over.
    for (int copy = 1; copy <= 1000; ++copy) {
        const fs::path kept = folder / nameFor(when, copy);
        const int file = ::open(kept.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        // Only a taken name leads to another try; any other error, such as a missing permission,
        // would meet the next name too.
        if (file < 0 && errno == EEXIST) continue;
        if (file < 0) return cannotKeep(folder, std::strerror(errno));
        const bool whole = writeAndSync(file, bytes.str());
        // Saved at once, because closing and removing the file may change errno before the message
        // is made.
        const int writeError = errno;
        ::close(file);
        if (whole) return kept;
        fs::remove(kept, error);
        return cannotKeep(folder, std::strerror(writeError));
    }
    return cannotKeep(folder, "a thousand pictures already have this second's name");
}

void answerHostCall(const std::string& method, const fs::path& dataFolder) {
    if (method == "ImageAddInJava") {
        // The result can be dropped, since `keepPicture` has already reported a failure.
        keepPicture(dataFolder / "screeshot.png", usualPicturesFolder() / "Kiboo", std::time(nullptr));
    }
}

}  // namespace kiboo
