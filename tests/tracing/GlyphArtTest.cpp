#include "tracing/CapitalLetters.h"
#include "tracing/Lessons.h"
#include "tracing/Numbers.h"
#include "tracing/SmallLetters.h"

namespace kiboo {
namespace {

// In design units: the probe that follows the finger, and the boxes of the checkpoints and of the paint area.
constexpr float probeHalf = 15;

// The checkpoints of a glyph, counted from 1, of a table of glyphs.
template <const auto& glyphs>
std::span<const Vec2> checkpointsOf(int glyph) {
    const auto& points = glyphs.at(static_cast<size_t>(glyph - 1)).points;
    return {points.begin(), points.end()};
}

// A lesson's sheet of lines, and the checkpoints that its glyphs are traced over.
struct Sheet {
    const Lesson* lesson;
    float checkpointHalf;
    Size paintArea;
    std::span<const Vec2> (*checkpoints)(int glyph);
};

void PrintTo(const Sheet& sheet, std::ostream* out) {
    *out << sheet.lesson->sceneClass;
}

bool meets(Vec2 probe, Vec2 checkpoint, float checkpointHalf) {
    const float reach = probeHalf + checkpointHalf;
    return std::abs(probe.x - checkpoint.x) <= reach && std::abs(probe.y - checkpoint.y) <= reach;
}

// A finger on the line starts on the first checkpoint, passes every other, and paints all the way.
void expectTraceable(const Sheet& sheet, const std::string& name, std::span<const Vec2> checkpoints) {
    SCOPED_TRACE("line-" + name);
    const Strokes strokes = glyphLine(sheet.lesson->sheet, name, 2);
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

class GlyphArt : public testing::TestWithParam<Sheet> {};

TEST_P(GlyphArt, EveryLineStartsOnItsFirstCheckpointAndCrossesTheRest) {
    const Sheet& sheet = GetParam();
    for (int glyph = 1; glyph <= sheet.lesson->glyphs; ++glyph) {
        expectTraceable(sheet, sheet.lesson->name(glyph), sheet.checkpoints(glyph));
    }
}

INSTANTIATE_TEST_SUITE_P(, GlyphArt,
                         testing::Values(Sheet{&capitalLesson, 45, {400, 400}, &checkpointsOf<capitalLetters>},
                                         Sheet{&smallLetterLesson, 45, {400, 445}, &checkpointsOf<smallLetters>},
                                         Sheet{&numberLesson, 30, {525, 420}, &checkpointsOf<numbers>}),
                         [](const auto& info) { return std::string(info.param.lesson->sceneClass); });

}  // namespace
}  // namespace kiboo
