// The settings file: whatever it holds is read, and what is then written reads back the same.

#include "engine/Settings.h"

#include <cstdlib>

#include "engine/Problems.h"

namespace {

class Disk final : public kiboo::Storage {
public:
    std::optional<std::string> readAsset(const std::string&) override { return std::nullopt; }
    std::optional<std::string> readData(const std::string&) override { return file; }
    bool writeData(const std::string&, const std::string& bytes) override {
        file = bytes;
        return true;
    }

    std::optional<std::string> file;
};

// Reads the file, and writes it again with one value more, so that it is written whatever it held.
std::string readAndWrite(Disk& disk) {
    kiboo::Settings settings(disk);
    settings.set("kiboo-fuzz", true);
    settings.flush();
    return disk.file.value_or("");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kiboo::listenForProblems([](const kiboo::Problem&) {});  // a damaged file is reported, and that is all
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Disk disk;
    disk.file.emplace(reinterpret_cast<const char*>(data), size);
    const std::string written = readAndWrite(disk);
    if (readAndWrite(disk) != written) std::abort();
    return 0;
}
