/*
 * Describes the three tracing lessons as data and plays them with a simulated finger. A test picks
 * a Lesson, whose functions give the names of its glyphs and pictures and map design points into
 * the window. Tracing reads the glyph's line from the lesson's sheet, sends each point through
 * that mapping and runs a frame after each touch event. The capitals and numbers share one
 * mapping, while the small letters are placed round the window's centre.
 */
#include "tracing/Lessons.h"

#include "common/GameIndices.h"
#include "engine/Director.h"

namespace kiboo {
namespace {

// Glyphs count from 1, so 'A' and 3 give "C".
std::string letter(char first, int glyph) {
    return std::string(1, static_cast<char>(first + glyph - 1));
}

// The letters and numbers keep the frame's shape and its left edge, and the height beyond 4:3 does not push them
// across; on a tablet (a window of a tablet's shape) the capitals move up, and in by 160 pixels or by what keeps their
// card 10 units short of the crayon tray's rim at 895.
Vec2 onLetter(const DesignSpace& space, Vec2 point, bool tabletRule) {
    const float m = space.m;
    const bool taller = space.designScaleX < space.designScaleY;
    const float d = taller ? (space.designScaleYWithin4by3 - m) * 568 : 0;
    if (tabletRule && space.IsTabletSize()) {
        // The card's right edge lies 236 units, half its width of 472, right of the glyph's centre
        // at 568. With m and designScaleX both 0.9 and d 170, the second value is 97.1, so 160
        // stands.
        const float shiftIn = std::max(160.0F, d + m * (568 + 236 + 10) - space.designScaleX * 895);
        return {d + m * point.x - shiftIn, m * point.y + 100};
    }
    return {taller ? (point.x - 200) * m + d : m * point.x, m * point.y};
}

}  // namespace

// The constants have external linkage because the header declares them extern; a const at
// namespace scope would otherwise be local to this file. The lambdas capture nothing, as they must
// to become the plain function pointers that Lesson holds.
const Lesson capitalLesson{
    .sceneClass = "Learn_Alphabet_Trace",
    .sheet = "capitals.svg",
    .glyphs = 26,
    .fill = "Aplpha_Trace_BG.png",
    .name = [](int glyph) { return letter('A', glyph); },
    .guide = [](int glyph) { return "Doted_" + letter('A', glyph) + ".png"; },
    .trace = [](int glyph) { return "Trace_" + letter('A', glyph) + ".png"; },
    .onGlyph = [](const DesignSpace& space, Vec2 point) { return onLetter(space, point, true); },
    .index = &Tool_Index,
    .picture = {500, 500},
    .card = {472, 472},
    .hand = "TraceHand.png",
    .handToStart = 0,
};

const Lesson smallLetterLesson{
    .sceneClass = "Small_Alphabet_Tracing",
    .sheet = "small-letters.svg",
    .glyphs = 26,
    .fill = "Trace_BG_Small.png",
    .name = [](int glyph) { return letter('a', glyph); },
    .guide = [](int glyph) { return "Small_Dotted_" + letter('a', glyph) + ".png"; },
    .trace = [](int glyph) { return "Small_Trace_" + letter('a', glyph) + ".png"; },
    .onGlyph =
        [](const DesignSpace& space, Vec2 point) {
            // The design point (568, 320) falls on the window's centre whatever its shape; a point
            // 100 units to its right lies 100 * m further across.
            return space.windowCentre() + (point - Vec2{568, 320}) * space.m;
        },
    .index = &Tool_Index_Small,
    .picture = {500, 556},
    .card = {472, 508},
    .hand = "Hand.png",
    .handToStart = 0.8,
};

// Shares the capitals' picture prefixes, with the number in place of the letter, and their mapping
// without the tablet rule.
const Lesson numberLesson{
    .sceneClass = "Learn_Part2_Trace",
    .sheet = "numbers.svg",
    .glyphs = 20,
    .fill = "Trace_BG.png",
    .name = [](int glyph) { return std::to_string(glyph); },
    .guide = [](int glyph) { return "Doted_" + std::to_string(glyph) + ".png"; },
    .trace = [](int glyph) { return "Trace_" + std::to_string(glyph) + ".png"; },
    .onGlyph = [](const DesignSpace& space, Vec2 point) { return onLetter(space, point, false); },
    .index = &Tool_Index_number,
    .picture = {700, 560},
    .card = {590, 490},
    .hand = "TraceHand.png",
    .handToStart = 0,
};

// GoogleTest finds this by the parameter's namespace; without it a failure would print the
// pointer's address.
void PrintTo(const Lesson* lesson, std::ostream* out) {
    *out << lesson->sceneClass;
}

std::string lessonAndWindow(const testing::TestParamInfo<LessonInWindow::ParamType>& info) {
    const auto [lesson, window] = info.param;
    // Test names may hold just letters, digits and underscores, so the sizes lose their decimals
    // first.
    return std::string(lesson->sceneClass) + "_" + std::to_string(static_cast<int>(window.width)) + "x" +
           std::to_string(static_cast<int>(window.height));
}

Vec2 besideTheGlyph(const Play& play) {
    for (const Play::Seen& seen : play.dump()) {
        // These are the prefixes of the guide pictures, so they have to follow the lessons' guide
        // functions.
        if (seen.what.starts_with("Doted_") || seen.what.starts_with("Small_Dotted_")) {
            return {seen.box.left / 2, seen.box.centre().y};
        }
    }
    throw std::runtime_error("no glyph is shown in " + play.scene());
}

Rect cardOf(const Play& play, const Lesson& lesson, int glyph) {
    const Rect box = play.find(lesson.trace(glyph)).box;
    // The margin scales with the box: a capital's picture shown 1000 wide has a card 944 wide, 28
    // in from each side.
    const float across = (box.width() - box.width() * lesson.card.width / lesson.picture.width) / 2;
    const float up = (box.height() - box.height() * lesson.card.height / lesson.picture.height) / 2;
    return {box.left + across, box.bottom + up, box.right - across, box.top - up};
}

void trace(Play& play, const Lesson& lesson, const Strokes& strokes) {
    // Taken once, so the window must keep its size during the trace. Each stroke needs at least
    // one point.
    const DesignSpace space = play.space();
    for (const auto& stroke : strokes) {
        play.down(lesson.onGlyph(space, stroke.front()));
        play.frame();
        for (size_t i = 1; i < stroke.size(); ++i) {
            play.move(lesson.onGlyph(space, stroke[i]));
            play.frame();
        }
        play.up(lesson.onGlyph(space, stroke.back()));
        play.frame();
    }
}

void traceGlyph(Play& play, const Lesson& lesson, int glyph, double share) {
    const Strokes line = glyphLine(lesson.sheet, lesson.name(glyph));
    trace(play, lesson, share < 1 ? firstPart(line, share) : line);
}

std::vector<DrawList::Quad> dabQuads() {
    const DrawList& list = director().drawing();
    std::vector<DrawList::Quad> quads;
    int batches = 0;
    for (const DrawList::Batch& batch : list.batches()) {
        // Batches without a picture are passed over before the name is read.
        if (!batch.picture || batch.picture->name != "Nail_brush_partDummy_22.png") continue;
        ++batches;
        quads.insert(quads.end(), list.quads().begin() + static_cast<long>(batch.firstQuad),
                     list.quads().begin() + static_cast<long>(batch.firstQuad + batch.quadCount));
    }
    // This does not stop the test, and the quads of all matching batches are still returned; with
    // no dabs the list is empty.
    EXPECT_LE(batches, 1) << "the dabs are drawn in " << batches << " batches";
    return quads;
}

}  // namespace kiboo
