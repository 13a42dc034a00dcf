#include "support/Play.h"
#include "tracing/CapitalLetters.h"
#include "tracing/GlyphLines.h"
#include "tracing/Numbers.h"
#include "tracing/SmallLetters.h"

namespace kiboo {
namespace {

// In design units: the probe that follows the finger, and the boxes of the checkpoints and of the paint area.
constexpr float probeHalf = 15;

struct Sheet {
    const char* file;
    float checkpointHalf;
    Size paintArea;
};

constexpr Sheet capitalSheet{"capitals.svg", 45, {400, 400}};
constexpr Sheet smallSheet{"small-letters.svg", 45, {400, 445}};
constexpr Sheet numberSheet{"numbers.svg", 30, {525, 420}};

bool meets(Vec2 probe, Vec2 checkpoint, float checkpointHalf) {
    const float reach = probeHalf + checkpointHalf;
    return std::abs(probe.x - checkpoint.x) <= reach && std::abs(probe.y - checkpoint.y) <= reach;
}

// A finger on the line starts on the first checkpoint, passes every other, and paints all the way.
void expectTraceable(const Sheet& sheet, const std::string& name, std::span<const Vec2> checkpoints) {
    SCOPED_TRACE("line-" + name);
    const Strokes strokes = glyphLine(sheet.file, name, 2);
    const Vec2 start = strokes.front().front();
    EXPECT_TRUE(std::abs(start.x - checkpoints[0].x) <= sheet.checkpointHalf &&
                std::abs(start.y - checkpoints[0].y) <= sheet.checkpointHalf)
        << "it starts at " << start << ", off its first checkpoint";
    for (size_t k = 0; k < checkpoints.size(); ++k) {
        const bool crossed = std::ranges::any_of(strokes, [&](const auto& stroke) {
            return std::ranges::any_of(stroke,
                                       [&](Vec2 point) { return meets(point, checkpoints[k], sheet.checkpointHalf); });
        });
        EXPECT_TRUE(crossed) << "it misses checkpoint " << k + 1 << " at " << checkpoints[k];
    }
    for (const auto& stroke : strokes) {
        for (const Vec2 point : stroke) {
            const bool painting = std::abs(point.x - 568) <= sheet.paintArea.width / 2 + probeHalf &&
                                  std::abs(point.y - 320) <= sheet.paintArea.height / 2 + probeHalf;
            EXPECT_TRUE(painting) << "it leaves the paint area at " << point;
        }
    }
}

TEST(GlyphArt, EveryCapitalsLineStartsOnItsFirstCheckpointAndCrossesTheRest) {
    for (size_t i = 0; i < capitalLetters.size(); ++i) {
        const auto& points = capitalLetters[i].points;
        expectTraceable(capitalSheet, std::string(1, static_cast<char>('A' + i)), {points.begin(), points.end()});
    }
}

TEST(GlyphArt, EverySmallLettersLineStartsOnItsFirstCheckpointAndCrossesTheRest) {
    for (size_t i = 0; i < smallLetters.size(); ++i) {
        const auto& points = smallLetters[i].points;
        expectTraceable(smallSheet, std::string(1, static_cast<char>('a' + i)), {points.begin(), points.end()});
    }
}

TEST(GlyphArt, EveryNumbersLineStartsOnItsFirstCheckpointAndCrossesTheRest) {
    for (size_t i = 0; i < numbers.size(); ++i) {
        const auto& points = numbers[i].points;
        expectTraceable(numberSheet, std::to_string(i + 1), {points.begin(), points.end()});
    }
}

}  // namespace
}  // namespace kiboo
