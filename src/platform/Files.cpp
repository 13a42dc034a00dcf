#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "engine/Problems.h"
#include "platform/Sdl.h"

namespace kiboo {
namespace fs = std::filesystem;
namespace {

using SdlString = SdlOwned<char, SDL_free>;

// Closes a file descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    ~Descriptor() {
        if (number >= 0) ::close(number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return number; }

private:
    int number;
};

std::optional<std::string> readWhole(const fs::path& path) {
    std::error_code ignored;
    if (fs::is_directory(path, ignored)) return std::nullopt;
    size_t length = 0;
    const SdlString bytes{static_cast<char*>(SDL_LoadFile(path.c_str(), &length))};
    if (!bytes) return std::nullopt;
    return std::string(bytes.get(), length);
}

// Reads at most `limit + 1` bytes, so that a file that grows while it is read is still found too large.
bool readUpTo(int file, size_t limit, std::string& bytes) {
    std::array<char, 8192> buffer{};
    while (bytes.size() <= limit) {
        const ssize_t got = ::read(file, buffer.data(), std::min(buffer.size(), limit + 1 - bytes.size()));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) break;
        bytes.append(buffer.data(), static_cast<size_t>(got));
    }
    return true;
}

// What a data file held, and why it must be left as it is, if it must.
struct Found {
    std::optional<std::string> bytes;
    std::string trouble;
};

Found readDataFile(const fs::path& path) {
    // Opened without waiting, so that a pipe at the name cannot hold the game up.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0 && (errno == ENOENT || errno == ENOTDIR)) return {};
    const auto without = [&](const std::string& why) { return Found{std::nullopt, why}; };
    if (file.get() < 0) return without(std::string("cannot be read (") + std::strerror(errno) + ")");
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return without("is not a plain file");
    std::string bytes;
    if (!readUpTo(file.get(), largestDataFile, bytes)) {
        return without(std::string("cannot be read (") + std::strerror(errno) + ")");
    }
    if (bytes.size() > largestDataFile) return without("is far larger than any the game writes");
    const bool writable = (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && ::access(path.c_str(), W_OK) == 0;
    return {std::move(bytes), writable ? "" : "is read-only"};
}

// Made anew under a name of its own: a link or a file already there is never written through or taken over.
int createUnfinished(const fs::path& folder, const std::string& file, fs::path& unfinished) {
    constexpr int tries = 100;
    for (int copy = 0; copy < tries; ++copy) {
        std::string name = file;
        name.append(".").append(std::to_string(getpid()));
        if (copy > 0) name.append("-").append(std::to_string(copy));
        unfinished = folder / name.append(".part");
        const int made = ::open(unfinished.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (made >= 0 || errno != EEXIST) return made;
    }
    return -1;
}

}  // namespace

fs::path usualAssetFolder() {
    const SdlString base{SDL_GetBasePath()};
    const fs::path program = base ? base.get() : "";
    std::error_code ignored;
    return fs::is_directory(program / "assets", ignored) ? program / "assets" : program / KIBOO_INSTALLED_ASSETS;
}

fs::path usualDataFolder() {
    // Only an absolute path counts: an empty or relative one is as good as none.
    const auto absolute = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value == '/' ? fs::path(value) : fs::path();
    };
    if (const fs::path data = absolute("XDG_DATA_HOME"); !data.empty()) return data / "kiboo";
    const fs::path home = absolute("HOME");
    return home.empty() ? home : home / ".local" / "share" / "kiboo";
}

bool writeAndSync(int file, const std::string& bytes) {
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t written = ::write(file, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += static_cast<size_t>(written);
    }
    return ::fsync(file) == 0;
}

std::optional<std::string> Files::readAsset(const std::string& file) {
    auto bytes = readWhole(assetFolder / file);
    if (!bytes) reportBadAsset(file, "it is missing or unreadable");
    return bytes;
}

std::optional<std::string> Files::readData(const std::string& file) {
    if (dataFolder.empty()) return std::nullopt;
    const fs::path path = dataFolder / file;
    Found found = readDataFile(path);
    if (!found.trouble.empty()) {
        const std::scoped_lock lock(keeping);
        kept.insert(file);
        reportProblem(path.string() + " " + found.trouble + ": the game leaves it as it is" +
                      (found.bytes ? ", and keeps what changes until it ends" : ", and plays on without it"));
    }
    return std::move(found.bytes);
}

bool Files::writeData(const std::string& file, const std::string& bytes) {
    if (dataFolder.empty()) {
        reportProblem("cannot write " + file + ": no data folder could be made");
        return false;
    }
    // Said so when it was read.
    if (const std::scoped_lock lock(keeping); kept.contains(file)) return false;
    const fs::path path = dataFolder / file;
    fs::path unfinished;
    std::error_code error;
    fs::create_directories(dataFolder, error);
    if (!error) {
        const Descriptor made(createUnfinished(dataFolder, file, unfinished));
        if (made.get() < 0 || !writeAndSync(made.get(), bytes)) error = {errno, std::generic_category()};
        if (made.get() < 0) unfinished.clear();
    }
    // A link at the file's own name is replaced, not followed.
    if (!error) fs::rename(unfinished, path, error);
    if (!error) return true;
    reportProblem("cannot write " + path.string() + ": " + error.message());
    if (!unfinished.empty()) fs::remove(unfinished, error);
    return false;
}

}  // namespace kiboo
