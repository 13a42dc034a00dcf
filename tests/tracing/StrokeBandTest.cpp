#include <ranges>

#include "platform/PictureFile.h"
#include "tracing/Lessons.h"

namespace kiboo {
namespace {

// A glyph's stencil as it is baked, read in design units from the picture's centre, y up: the opaque card and the
// stroke cut out of it, which the guide shows white through the hole.
class Stencil {
public:
    explicit Stencil(const std::string& picture) {
        const auto file = PictureFile::open(std::string(KIBOO_BUILD_DIR) + "/assets/" + picture);
        if (!file) throw std::runtime_error("cannot read " + picture);
        pixels = file->decode();
        size = file->size;
        ink = file->ink;
        unit = size.width / static_cast<float>(file->pixels.width);
        rows.assign(pixels->h, {pixels->w, -1});
        columns.assign(pixels->w, {pixels->h, -1});
        for (int y = 0; y < pixels->h; ++y) {
            for (int x = 0; x < pixels->w; ++x) {
                if (!opaque(x, y)) continue;
                rows[y] = {std::min(rows[y].first, x), std::max(rows[y].second, x)};
                columns[x] = {std::min(columns[x].first, y), std::max(columns[x].second, y)};
            }
        }
        cardBox = opaqueBox();
    }

    /// Whether a point lies in the hole: clear, with card on both sides of it along its row and its column.
    bool open(Vec2 offset) const {
        const auto [x, y] = pixelOf(offset);
        if (x < 0 || y < 0 || x >= pixels->w || y >= pixels->h || opaque(x, y)) return false;
        return x > rows[y].first && x < rows[y].second && y > columns[x].first && y < columns[x].second;
    }

    /// The points of the hole on a square grid.
    std::vector<Vec2> band(float spacing) const {
        std::vector<Vec2> points;
        for (float y = cardBox.bottom; y < cardBox.top; y += spacing) {
            for (float x = cardBox.left; x < cardBox.right; x += spacing) {
                if (open({x, y})) points.push_back({x, y});
            }
        }
        return points;
    }

    /// How far the hole reaches to either side of a point on its centre line, across a stroke.
    float halfWidthAt(Vec2 onLine, Vec2 across) const {
        const Vec2 step = across * (0.25 / across.length());
        float reach = 0;
        while (open(onLine + step * (reach / 0.25F + 1))) reach += 0.25F;
        return reach;
    }

    const Rect& card() const { return cardBox; }

private:
    bool opaque(int x, int y) const {
        return static_cast<const uint8_t*>(pixels->pixels)[(y * pixels->pitch) + (4 * x) + 3] >= 128;
    }
    std::pair<int, int> pixelOf(Vec2 offset) const {
        return {static_cast<int>(std::floor(((offset.x + (size.width / 2)) / unit) - static_cast<float>(ink.x))),
                static_cast<int>(std::floor((((size.height / 2) - offset.y) / unit) - static_cast<float>(ink.y)))};
    }
    Vec2 offsetOf(float x, float y) const {
        return {((static_cast<float>(ink.x) + x) * unit) - (size.width / 2),
                (size.height / 2) - ((static_cast<float>(ink.y) + y) * unit)};
    }
    Rect opaqueBox() const {
        const auto inked = [](const std::pair<int, int>& span) { return span.second >= 0; };
        const auto top = std::ranges::find_if(rows, inked) - rows.begin();
        const auto bottom = std::ranges::find_if(rows | std::views::reverse, inked).base() - rows.begin();
        const int left = std::ranges::min(rows | std::views::keys);
        const int right = std::ranges::max(rows | std::views::values) + 1;
        const Vec2 bottomLeft = offsetOf(static_cast<float>(left), static_cast<float>(bottom));
        const Vec2 topRight = offsetOf(static_cast<float>(right), static_cast<float>(top));
        return {bottomLeft.x, bottomLeft.y, topRight.x, topRight.y};
    }

    Surface pixels;
    std::vector<std::pair<int, int>> rows;  ///< the first and last opaque pixel of each row
    std::vector<std::pair<int, int>> columns;
    Size size;
    SDL_Rect ink{};
    float unit = 1;
    Rect cardBox;
};

// The glyph of the index, fresh.
void openGlyph(Play& play, const Lesson& lesson, int glyph) {
    *lesson.index = glyph;
    play.open(lesson.sceneClass);
    play.frame();
}

// Where a point of the stencil lies in the window: the outline is the stencil drawn at the scale of sprites.
Vec2 onStencil(const Play& play, const Lesson& lesson, int glyph, Vec2 offset) {
    return play.all(lesson.trace(glyph)).back().box.centre() + offset * play.space().m;
}

// The half-width of the stroke that the art cuts: the most common reach of the hole to either side of its centre line,
// which crossings and joins only widen.
float bandHalfWidth(const Lesson& lesson, int glyph, const Stencil& stencil) {
    std::vector<float> reaches;
    for (const auto& stroke : glyphLine(lesson.sheet, lesson.name(glyph))) {
        for (size_t i = 1; i + 1 < stroke.size(); ++i) {
            const Vec2 along = stroke[i + 1] - stroke[i - 1];
            const Vec2 across{-along.y, along.x};
            const Vec2 onLine = stroke[i] - Vec2{568, 320};
            reaches.push_back(std::min(stencil.halfWidthAt(onLine, across), stencil.halfWidthAt(onLine, across * -1)));
        }
    }
    std::ranges::nth_element(reaches, reaches.begin() + static_cast<long>(reaches.size() / 2));
    return reaches.at(reaches.size() / 2);
}

class StrokeBand : public testing::TestWithParam<const Lesson*> {};

// A finger put anywhere on the white stroke of any glyph paints there.
TEST_P(StrokeBand, PaintsWhereverAFingerTouchesIt) {
    const Lesson& lesson = *GetParam();
    Play play(lesson.sceneClass);
    for (int glyph = 1; glyph <= lesson.glyphs; ++glyph) {
        SCOPED_TRACE(lesson.name(glyph));
        openGlyph(play, lesson, glyph);
        const std::vector<Vec2> band = Stencil(lesson.trace(glyph)).band(8);
        const Strokes line = glyphLine(lesson.sheet, lesson.name(glyph));
        play.down(lesson.onGlyph(play.space(), line.front().front()));
        play.frame();
        std::vector<Vec2> dry;
        for (const Vec2 offset : band) {
            const size_t before = dabQuads().size();
            play.move(onStencil(play, lesson, glyph, offset));
            play.frame();
            if (dabQuads().size() == before) dry.push_back(offset);
        }
        play.up(onStencil(play, lesson, glyph, band.back()));
        play.frame();
        EXPECT_TRUE(dry.empty()) << dry.size() << " of " << band.size() << " points of the stroke paint nothing, as "
                                 << (dry.empty() ? Vec2{} : dry.front()) << " from the middle";
    }
}

INSTANTIATE_TEST_SUITE_P(, StrokeBand, testing::Values(&capitalLesson, &smallLetterLesson, &numberLesson),
                         [](const auto& info) { return std::string(info.param->sceneClass); });

class AlongEitherEdge : public LessonInWindow {};

// A child keeps to one side of the white stroke, well inside it: every glyph is finished so, and its paint stays on
// the card, where the stencil hides what is not in the stroke. The glyphs of a lesson share their card and the width
// of their stroke.
TEST_P(AlongEitherEdge, EveryGlyphIsFinishedAndItsPaintStaysOnTheCard) {
    const auto& [lesson, window] = GetParam();
    const Stencil first(lesson->trace(1));
    const float edge = 0.9F * bandHalfWidth(*lesson, 1, first);
    ASSERT_GT(edge, 20);
    const Rect& card = first.card();
    Play play(lesson->sceneClass, {.size = window});
    for (int glyph = 1; glyph <= lesson->glyphs; ++glyph) {
        for (const float side : {edge, -edge}) {
            SCOPED_TRACE(lesson->name(glyph) + (side > 0 ? " on one side" : " on the other"));
            openGlyph(play, *lesson, glyph);
            trace(play, *lesson, alongside(glyphLine(lesson->sheet, lesson->name(glyph)), side));
            play.frame();
            EXPECT_TRUE(play.sees(lesson->fill)) << "not finished";

            const Vec2 bottomLeft = onStencil(play, *lesson, glyph, {card.left, card.bottom});
            const Vec2 topRight = onStencil(play, *lesson, glyph, {card.right, card.top});
            const Rect onCard{bottomLeft.x - 1, bottomLeft.y - 1, topRight.x + 1, topRight.y + 1};
            const auto strays = std::ranges::count_if(dabQuads(), [&](const DrawList::Quad& quad) {
                return std::ranges::any_of(quad, [&](const DrawList::Vertex& corner) {
                    return !onCard.contains(Vec2{corner.position.x, window.height - corner.position.y});
                });
            });
            EXPECT_EQ(strays, 0) << "dabs reach past the card";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, AlongEitherEdge, everyLessonIn(everyWindow), lessonAndWindow);

}  // namespace
}  // namespace kiboo
