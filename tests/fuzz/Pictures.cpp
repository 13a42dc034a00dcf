// A PNG and its notes, opened and decoded as the renderer does, then cut into its inked parts.

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/Problems.h"
#include "platform/PictureFile.h"

namespace {

const std::filesystem::path& scratch() {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("kiboo-fuzz-" + std::to_string(getpid()) + ".png");
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kiboo::listenForProblems([](const kiboo::Problem&) {});  // a damaged picture is reported, and that is all
    return std::atexit([] { std::filesystem::remove(scratch()); });
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::ofstream(scratch(), std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    const std::optional<kiboo::PictureFile> picture = kiboo::PictureFile::open(scratch());
    if (!picture) return 0;
    // What the picture's notes let through has to be a size that the scenes can lay out and draw.
    if (!kiboo::fitsTheScreen(picture->size)) std::abort();
    (void)picture->inkInUnits();
    if (const kiboo::Surface pixels = picture->decode()) (void)kiboo::inkedParts(*pixels);
    return 0;
}
