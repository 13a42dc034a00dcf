#include "platform/SoundFile.h"

#include <array>
#include <cstdint>

namespace kiboo {
namespace {

uint32_t littleEndian(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 4; i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

std::string cutShort(size_t claimed, size_t held) {
    return "it is cut short: its header claims " + std::to_string(claimed) + " bytes of sound where " +
           std::to_string(held) + " follow";
}

// A RIFF file is a list of chunks, each with its length: the sound's own chunk has to be there whole.
std::optional<std::string> wavFault(std::string_view bytes) {
    constexpr size_t header = 12;
    constexpr size_t chunkHeader = 8;
    if (bytes.size() < header || bytes.substr(8, 4) != "WAVE") return "it is not a WAV sound";
    bool format = false;
    for (size_t at = header; at + chunkHeader <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const size_t length = littleEndian(bytes, at + 4);
        const size_t held = bytes.size() - at - chunkHeader;
        if (id == "data") {
            if (!format) return "its sound comes before its format";
            if (length > held) return cutShort(length, held);
            return std::nullopt;
        }
        if (length > held) return "its chunk \"" + std::string(id) + "\" is cut short";
        format = format || id == "fmt ";
        at += chunkHeader + length + length % 2;
    }
    return "it holds no sound";
}

struct Frame {
    size_t length = 0;
    uint32_t kind = 0;  ///< the header's version, layer and sample rate, which stay the same through a stream
};

// An MPEG audio frame's header, or no frame.
std::optional<Frame> frameAt(std::string_view bytes, size_t at) {
    constexpr size_t headerLength = 4;
    if (at + headerLength > bytes.size()) return std::nullopt;
    uint32_t header = 0;
    for (size_t i = 0; i < headerLength; ++i) header = header << 8 | static_cast<uint8_t>(bytes[at + i]);
    const uint32_t sync = header >> 21;
    const uint32_t version = header >> 19 & 3;  // 0: 2.5, 2: 2, 3: 1
    const uint32_t layer = header >> 17 & 3;    // 1: III, 2: II, 3: I
    const uint32_t bitrateIndex = header >> 12 & 15;
    const uint32_t rateIndex = header >> 10 & 3;
    const uint32_t padding = header >> 9 & 1;
    // A free bit rate gives no length to walk by, and our sounds never use it.
    if (sync != 0x7FF || version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) {
        return std::nullopt;
    }
    // Kilobits a second, by version 1 or not, and by layer.
    constexpr std::array<std::array<std::array<uint16_t, 15>, 3>, 2> bitrates{{
        {{{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
          {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
          {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}}},
        {{{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
          {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
          {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}},
    }};
    constexpr std::array<uint32_t, 3> version1Rates{44100, 48000, 32000};
    const bool isVersion1 = version == 3;
    const uint32_t rate = version1Rates.at(rateIndex) >> (isVersion1 ? 0 : version == 2 ? 1 : 2);
    const uint32_t bitrate = 1000U * bitrates.at(isVersion1 ? 0 : 1).at(3 - layer).at(bitrateIndex);
    Frame frame{.kind = header >> 10 & 0x783};
    if (layer == 3) {
        frame.length = (12 * bitrate / rate + padding) * 4;
    } else {
        const uint32_t samplesPerEight = layer == 1 && !isVersion1 ? 72 : 144;
        frame.length = samplesPerEight * bitrate / rate + padding;
    }
    return frame;
}

// Where an MP3's frames lie: after an optional tag, one after the other to the end, but for perhaps an older tag of
// 128 bytes.
struct Frames {
    size_t first = 0;
    size_t end = 0;
    std::optional<std::string> fault;
};

Frames framesOf(std::string_view bytes) {
    Frames frames;
    size_t& at = frames.first;
    if (bytes.starts_with("ID3")) {
        constexpr size_t tagHeader = 10;
        if (bytes.size() < tagHeader) return {.fault = "its tag is cut short"};
        size_t length = 0;
        for (size_t i = 6; i < tagHeader; ++i) {
            const auto byte = static_cast<uint8_t>(bytes[i]);
            if (byte >= 0x80) return {.fault = "its tag is damaged"};
            length = length << 7 | byte;
        }
        const bool footer = (static_cast<uint8_t>(bytes[5]) & 0x10) != 0;
        at = tagHeader + length + (footer ? tagHeader : 0);
        if (at > bytes.size()) return {.fault = "its tag is cut short"};
    }
    const std::optional<Frame> first = frameAt(bytes, at);
    if (!first) return {.fault = "it holds no MP3 sound"};
    for (frames.end = at; frames.end < bytes.size();) {
        const std::optional<Frame> frame = frameAt(bytes, frames.end);
        constexpr size_t oldTag = 128;
        if (!frame && bytes.size() - frames.end == oldTag && bytes.substr(frames.end, 3) == "TAG") break;
        if (!frame || frame->kind != first->kind) {
            return {.fault = "its sound is damaged " + std::to_string(frames.end) + " bytes in"};
        }
        if (frame->length > bytes.size() - frames.end)
            return {.fault = cutShort(frame->length, bytes.size() - frames.end)};
        frames.end += frame->length;
    }
    return frames;
}

bool isMp3(std::string_view bytes) {
    return bytes.starts_with("ID3") || frameAt(bytes, 0);
}

}  // namespace

std::optional<std::string> soundFault(std::string_view bytes) {
    if (bytes.starts_with("RIFF")) return wavFault(bytes);
    if (isMp3(bytes)) return framesOf(bytes).fault;
    return std::nullopt;
}

std::string_view soundPart(std::string_view bytes) {
    if (!isMp3(bytes)) return bytes;
    const Frames frames = framesOf(bytes);
    return frames.fault ? bytes : bytes.substr(frames.first, frames.end - frames.first);
}

}  // namespace kiboo
