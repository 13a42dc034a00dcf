#include "platform/PictureFile.h"

#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <span>
#include <sstream>

#include "engine/Problems.h"

namespace kiboo {
namespace {

constexpr int longestSide = 4096;

// libpng reads a note's chunk whole, at whatever length the file claims; a row of the widest picture, or the
// decompressor's window, takes far less than this.
constexpr png_alloc_size_t mostAllocated = 8 << 20;

png_voidp allocate(png_structp, png_alloc_size_t size) {
    return size <= mostAllocated ? std::malloc(size) : nullptr;  // NOLINT(cppcoreguidelines-no-malloc): libpng frees
}

void release(png_structp, png_voidp block) {
    std::free(block);  // NOLINT(cppcoreguidelines-no-malloc)
}

// A reader whose faults jump back to the last `setjmp` on its `png`, and which refuses to allocate much.
struct Reader {
    Reader()
        : png(png_create_read_struct_2(
              PNG_LIBPNG_VER_STRING, nullptr, [](png_structp failed, png_const_charp) { png_longjmp(failed, 1); },
              [](png_structp, png_const_charp) {}, nullptr, allocate, release)),
          info(png_create_info_struct(png)) {}
    ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    png_structp png;
    png_infop info;
};

void readBytes(png_structp png, png_bytep into, size_t count) {
    if (SDL_RWread(static_cast<SDL_RWops*>(png_get_io_ptr(png)), into, 1, count) != count) png_error(png, "too short");
}

// Reads up to the first pixel.
bool readHeader(png_structp png, png_infop info, SDL_RWops* stream) {
    if (setjmp(png_jmpbuf(png)) != 0) return false;  // NOLINT(cert-err52-cpp): how libpng reports errors
    png_set_read_fn(png, stream, readBytes);
    png_set_user_limits(png, longestSide, longestSide);
    png_read_info(png, info);
    return true;
}

bool describe(PictureFile& file, png_structp png, png_infop info) {
    const auto width = static_cast<int>(png_get_image_width(png, info));
    const auto height = static_cast<int>(png_get_image_height(png, info));
    file.size = file.pixels = {width, height};
    file.ink = {0, 0, width, height};
    file.opaque = png_get_color_type(png, info) == PNG_COLOR_TYPE_RGB && png_get_valid(png, info, PNG_INFO_tRNS) == 0;

    png_textp notes = nullptr;
    const int noteCount = png_get_text(png, info, &notes, nullptr);
    for (const png_text& note : std::span(notes, noteCount)) {
        std::istringstream text(note.text);
        if (std::string_view(note.key) == "Size") text >> file.size.width >> file.size.height;
        if (std::string_view(note.key) == "Ink") text >> file.ink.x >> file.ink.y >> file.ink.w >> file.ink.h;
    }
    const auto [x, y, inkWidth, inkHeight] = file.ink;
    // The bake tool gives a picture from a sixteenth of a unit a pixel to 128 units a pixel; beyond those a "Size"
    // note is damage, however well it reads.
    const auto fitsThePixels = [](float units, int pixels) {
        return units >= pixels / 16.0 && units <= pixels * 128.0 && fitsTheScreen({units, units});
    };
    return fitsThePixels(file.size.width, width) && fitsThePixels(file.size.height, height) &&
           std::min({x, y, inkWidth, inkHeight}) >= 0 && inkWidth <= width - x && inkHeight <= height - y;
}

// Reads the rest of the picture as 8-bit RGBA, a row at a time, and keeps the ink's part of each row. The picture has
// to be as large as its header said when it was opened.
bool readInk(png_structp png, png_infop info, Size expected, const SDL_Rect& ink, SDL_Surface& into,
             std::vector<png_byte>& rows) {
    if (setjmp(png_jmpbuf(png)) != 0) return false;  // NOLINT(cert-err52-cpp): how libpng reports errors
    const auto width = static_cast<int>(png_get_image_width(png, info));
    const auto height = static_cast<int>(png_get_image_height(png, info));
    if (Size{width, height} != expected) return false;
    // Each chunk's own check finds a damaged file; the second check over all of its pixels would cost a tenth of the
    // time.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const size_t rowBytes = png_get_rowbytes(png, info);
    if (rowBytes != size_t{4} * width) return false;
    // An interlaced picture comes in several passes over all its rows, and is kept whole until the last.
    const bool whole = passes > 1;
    rows.resize(rowBytes * (whole ? height : 1));
    for (int pass = 1; pass <= passes; ++pass) {
        for (int y = 0; y < height; ++y) {
            png_byte* row = rows.data() + (whole ? static_cast<size_t>(y) * rowBytes : 0);
            png_read_row(png, row, nullptr);
            if (pass < passes || y < ink.y || y >= ink.y + ink.h) continue;
            std::memcpy(static_cast<uint8_t*>(into.pixels) + static_cast<ptrdiff_t>(y - ink.y) * into.pitch,
                        row + size_t{4} * ink.x, size_t{4} * ink.w);
        }
    }
    return true;
}

}  // namespace

std::optional<PictureFile> PictureFile::open(const std::filesystem::path& path) {
    const SdlOwned<SDL_RWops, SDL_RWclose> stream{SDL_RWFromFile(path.c_str(), "rb")};
    if (!stream) {
        reportBadAsset(path.filename(), "it is missing or unreadable");
        return std::nullopt;
    }
    const Reader reader;
    PictureFile file;
    file.path = path;
    if (!readHeader(reader.png, reader.info, stream.get())) {
        reportBadAsset(path.filename(), "it is damaged, or not a PNG picture");
        return std::nullopt;
    }
    if (!describe(file, reader.png, reader.info)) {
        reportBadAsset(path.filename(), R"(its "Size" or "Ink" note does not fit its pixels)");
        return std::nullopt;
    }
    return file;
}

Rect PictureFile::inkInUnits() const {
    const Transform toUnits{{size.width / pixels.width, 0}, {0, -size.height / pixels.height}, {0, size.height}};
    const Vec2 topLeft = toUnits(Vec2{ink.x, ink.y});
    const Vec2 bottomRight = toUnits(Vec2{ink.x + ink.w, ink.y + ink.h});
    return {topLeft.x, bottomRight.y, bottomRight.x, topLeft.y};
}

Surface PictureFile::decode() const {
    const SdlOwned<SDL_RWops, SDL_RWclose> stream{SDL_RWFromFile(path.c_str(), "rb")};
    const Reader reader;
    Surface cut{SDL_CreateRGBSurfaceWithFormat(0, ink.w, ink.h, 32, texturePixels)};
    std::vector<png_byte> rows;
    if (stream && cut && readHeader(reader.png, reader.info, stream.get()) &&
        readInk(reader.png, reader.info, pixels, ink, *cut, rows)) {
        return cut;
    }
    reportBadAsset(path.filename(), "its pixels are damaged");
    return nullptr;
}

namespace {

constexpr int cell = 64;  // pixels along each side

// Whether a pixel of the cell, or one beside it, is not clear.
bool isInked(const SDL_Surface& pixels, int column, int row) {
    const int left = std::max(column * cell - 1, 0);
    const int right = std::min((column + 1) * cell + 1, pixels.w);
    for (int y = std::max(row * cell - 1, 0); y < std::min((row + 1) * cell + 1, pixels.h); ++y) {
        const auto* line = static_cast<const uint8_t*>(pixels.pixels) + static_cast<ptrdiff_t>(y) * pixels.pitch;
        for (int x = left; x < right; ++x) {
            if (line[4 * x + 3] != 0) return true;  // alpha, the last of each pixel's bytes
        }
    }
    return false;
}

// Adds the run to the part that ended on the row above with the same columns, or begins a part with it. Returns the
// part's index.
size_t grow(std::vector<SDL_Rect>& parts, const std::vector<size_t>& endedAbove, const SDL_Rect& run) {
    const auto above =
        std::ranges::find_if(endedAbove, [&](size_t part) { return parts[part].x == run.x && parts[part].w == run.w; });
    if (above == endedAbove.end()) {
        parts.push_back(run);
        return parts.size() - 1;
    }
    parts[*above].h += run.h;
    return *above;
}

}  // namespace

std::vector<SDL_Rect> inkedParts(const SDL_Surface& pixels) {
    constexpr int fewestCellsAlong = 4;      // a smaller picture is drawn whole
    constexpr double mostInkedShare = 0.75;  // of the cells
    const int columns = (pixels.w + cell - 1) / cell;
    const int rows = (pixels.h + cell - 1) / cell;
    if (columns < fewestCellsAlong || rows < fewestCellsAlong) return {};

    // Runs of inked cells along each row, each grown downwards while the row below has the same run.
    std::vector<SDL_Rect> parts;
    std::vector<size_t> endedAbove;
    int inkedCells = 0;
    std::vector<bool> inked(columns);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) inked[column] = isInked(pixels, column, row);
        std::vector<size_t> ended;
        for (int column = 0; column < columns; ++column) {
            if (!inked[column]) continue;
            const int first = column;
            while (column + 1 < columns && inked[column + 1]) ++column;
            inkedCells += column + 1 - first;
            const SDL_Rect run{first * cell, row * cell, std::min((column + 1) * cell, pixels.w) - first * cell,
                               std::min((row + 1) * cell, pixels.h) - row * cell};
            ended.push_back(grow(parts, endedAbove, run));
        }
        endedAbove = std::move(ended);
    }
    if (inkedCells > mostInkedShare * columns * rows) return {};
    return parts;
}

}  // namespace kiboo
