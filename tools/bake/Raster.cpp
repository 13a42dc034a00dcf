/*
 * Bakes an SVG drawing into a PNG and tells whether a PNG still matches its drawing. The pixels
 * pass from librsvg and cairo through a Bitmap of plain RGBA, get their clear edges coloured, and
 * are written with three text notes: fingerprint, size and ink box. The freshness check looks for
 * the same fingerprint in the first bytes of the file, so the notes must stay uncompressed and
 * ahead of the picture data.
 */
#include "bake/Raster.h"

#include <librsvg/rsvg.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kiboo::bake {
namespace {

// The error text in render() spells this number out, so change both together.
constexpr int longestSide = 4096;
// Clear pixels kept round the ink, so that a scaled or turned edge fades out smoothly.
constexpr int inkMargin = 2;
// Change it when the same drawing should bake differently.
constexpr const char* recipe = "2";

// Turns a C release function into a unique_ptr deleter. unique_ptr skips the call for a null
// pointer, so functions such as fclose never receive one.
template <auto Release>
struct Releaser {
    void operator()(auto* thing) const { Release(thing); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

// The order of the bytes is that of PNG's RGBA, which lets write() hand whole rows to libpng as
// they are.
struct Pixel {
    uint8_t r, g, b, a;
};

struct Bitmap {
    int width, height;
    std::vector<Pixel> pixels;

    // Does not check its range: code that looks past an edge asks has() first.
    Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    bool has(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

// Changes with the SVG text, the density or the recipe. std::hash may differ between standard
// libraries, in which case a PNG just counts as stale and is baked again.
std::string fingerprint(const Drawing& drawing) {
    return "drawing " +
           std::to_string(std::hash<std::string>{}(drawing.svg + std::to_string(drawing.density) + recipe));
}

// Takes ownership of the error; the exception copies the message before the error is freed. Null
// means success and does nothing.
void throwIfSet(GError* error) {
    if (const Owned<GError, g_error_free> owned{error}) throw std::runtime_error(owned->message);
}

// Cairo stores colours already multiplied by alpha, PNG does not. Adding half of alpha rounds to
// the nearest: red 64 at alpha 128 gives (16320 + 64) / 128 = 128. A clear pixel becomes all zero,
// which avoids dividing by zero.
Pixel unpremultiplied(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    const auto channel = [&](int shift) {
        return static_cast<uint8_t>(alpha == 0 ? 0 : (((argb >> shift) & 255) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

Bitmap render(const Drawing& drawing) {
    // The small subtraction absorbs floating-point noise: 110.00000000000001 must come to 110
    // pixels, not 111.
    const auto pixelsFor = [&](double units) { return static_cast<int>(std::ceil(units * drawing.density - 1e-6)); };
    Bitmap bitmap{pixelsFor(drawing.width), pixelsFor(drawing.height), {}};
    if (std::min(bitmap.width, bitmap.height) < 1 || std::max(bitmap.width, bitmap.height) > longestSide) {
        throw std::runtime_error("each side must come to between 1 and 4096 pixels");
    }

    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> svg{
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(), &error)};
    throwIfSet(error);
    const Owned<cairo_surface_t, cairo_surface_destroy> surface{
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height)};
    const Owned<cairo_t, cairo_destroy> cairo{cairo_create(surface.get())};
    const RsvgRectangle viewport{0, 0, static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
    rsvg_handle_render_document(svg.get(), cairo.get(), &viewport, &error);
    throwIfSet(error);

    // Cairo may hold back drawing until it is flushed, so this must come before the pixels are
    // read. They can be read as one run because an ARGB32 row is four bytes a pixel with no
    // padding.
    cairo_surface_flush(surface.get());
    const auto* argb = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get()));
    bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
    std::transform(argb, argb + bitmap.pixels.size(), bitmap.pixels.begin(), unpremultiplied);
    return bitmap;
}

// Gives the clear pixels beside the ink its colour: filtering would otherwise mix black into every edge.
void bleed(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.at(x, y).a != 0) continue;
            Pixel strongest{};
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    // Only neighbours with some alpha count, and the pixels coloured here keep
                    // alpha 0. So the pass never feeds on its own results, and colour spreads
                    // exactly one pixel whatever the scan order.
                    if (bitmap.has(x + dx, y + dy) && bitmap.at(x + dx, y + dy).a > strongest.a) {
                        strongest = bitmap.at(x + dx, y + dy);
                    }
                }
            }
            bitmap.at(x, y) = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
}

// "left top width height" in pixels; all zero for a wholly clear picture.
std::string inkBox(Bitmap& bitmap) {
    int left = bitmap.width;
    int top = bitmap.height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.at(x, y).a == 0) continue;
            // Right and bottom are exclusive, and the margin is cut off at the picture's edges. A
            // single inked pixel at 10, 10 in a 100 by 100 picture gives "8 8 5 5".
            left = std::min(left, std::max(x - inkMargin, 0));
            top = std::min(top, std::max(y - inkMargin, 0));
            right = std::max(right, std::min(x + 1 + inkMargin, bitmap.width));
            bottom = std::max(bottom, std::min(y + 1 + inkMargin, bitmap.height));
        }
    }
    // An inked pixel makes right at least 1, so 0 can only mean that none was found.
    if (right == 0) return "0 0 0 0";
    std::ostringstream text;
    text << left << ' ' << top << ' ' << right - left << ' ' << bottom - top;
    return text.str();
}

void write(Bitmap& bitmap, const std::array<std::pair<std::string, std::string>, 3>& notes,
           const std::filesystem::path& to) {
    const bool opaque = std::ranges::all_of(bitmap.pixels, [](Pixel pixel) { return pixel.a == 255; });
    std::vector<png_text> texts;
    texts.reserve(notes.size());
    // libpng copies the texts and leaves them alone; only its fields are not const.
    for (const auto& [key, value] : notes) {
        texts.push_back({PNG_TEXT_COMPRESSION_NONE, const_cast<char*>(key.c_str()), const_cast<char*>(value.c_str()),
                         value.size(), 0, nullptr, nullptr});
    }
    std::vector<png_bytep> rows(bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) rows[y] = &bitmap.at(0, y).r;

    const Owned<FILE, fclose> file{fopen(to.c_str(), "wb")};
    if (!file) throw std::runtime_error("cannot write " + to.string());
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // On an error libpng jumps back to this point. The vectors, the file and both png pointers are
    // set up before it, so they still hold after the jump and the throw releases the C++ ones.
    if (setjmp(png_jmpbuf(png)) != 0) {  // NOLINT(cert-err52-cpp): how libpng reports errors
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot write " + to.string());
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, bitmap.width, bitmap.height, 8, opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_text(png, info, texts.data(), static_cast<int>(texts.size()));
    // The two quickest filters to decode, and the closest packing: an eighth smaller than the usual, for a few seconds
    // more of baking, and as quick to decode.
    png_set_filter(png, 0, PNG_FILTER_SUB | PNG_FILTER_UP);
    png_set_compression_level(png, Z_BEST_COMPRESSION);
    png_set_compression_strategy(png, Z_FILTERED);
    png_set_rows(png, info, rows.data());
    // The rows hold four bytes a pixel even when the file is RGB; the transform then drops the
    // fourth.
    png_write_png(png, info, opaque ? PNG_TRANSFORM_STRIP_FILLER_AFTER : PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    // The deleter ignores what fclose returns, so flushing here is what reports a full disk.
    if (fflush(file.get()) != 0) throw std::runtime_error("cannot write " + to.string());
}

}  // namespace

bool isFresh(const Drawing& drawing, const std::filesystem::path& png) {
    // A missing or short file leaves zeros here, finds no fingerprint and so counts as stale.
    std::string header(256, '\0');
    std::ifstream(png, std::ios::binary).read(header.data(), static_cast<std::streamsize>(header.size()));
    return header.find(fingerprint(drawing)) != std::string::npos;
}

void rasterise(const Drawing& drawing, const std::filesystem::path& png) {
    Bitmap bitmap = render(drawing);
    bleed(bitmap);
    std::ostringstream size;
    size << drawing.width << ' ' << drawing.height;

    // The PNG gets its real name only once it is complete, so a failed bake cannot leave a
    // half-written file there.
    const std::filesystem::path unfinished = png.string() + ".part";
    write(bitmap, {{{"Source", fingerprint(drawing)}, {"Size", size.str()}, {"Ink", inkBox(bitmap)}}}, unfinished);
    rename(unfinished, png);
}

}  // namespace kiboo::bake
