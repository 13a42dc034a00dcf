#include <deque>

#include "tracing/Lessons.h"

namespace kiboo {
namespace {

constexpr Color firstCrayon{0, 24, 255};

bool inCrayon(Color seen) {
    constexpr int slack = 90;  // the soft edges of the letters count too, so that touching letters join
    return isNear(seen, firstCrayon, slack);
}

// The box round every pixel in the crayon's colour that joins, through others no more than `gap` pixels apart, a pixel
// in the crayon's colour within `start`. Points are pixel centres, counted from the bottom left.
Rect joinedInk(const Shot& shot, Rect start, int gap) {
    const auto width = static_cast<int>(shot.size.width);
    const auto height = static_cast<int>(shot.size.height);
    std::vector<bool> seen(static_cast<size_t>(width * height));
    const auto at = [&](int x, int y) { return shot.at({static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F}); };
    Rect box{start.centre().x, start.centre().y, start.centre().x, start.centre().y};
    std::deque<std::pair<int, int>> open;
    for (auto y = static_cast<int>(start.bottom); y < static_cast<int>(start.top); ++y) {
        for (auto x = static_cast<int>(start.left); x < static_cast<int>(start.right); ++x) {
            if (inCrayon(at(x, y))) open.emplace_back(x, y);
        }
    }
    while (!open.empty()) {
        const auto [x, y] = open.front();
        open.pop_front();
        if (x < 0 || y < 0 || x >= width || y >= height) continue;
        const size_t k = (static_cast<size_t>(y) * static_cast<size_t>(width)) + static_cast<size_t>(x);
        if (seen.at(k)) continue;
        seen.at(k) = true;
        if (!inCrayon(at(x, y))) continue;
        box = {std::min(box.left, static_cast<float>(x)), std::min(box.bottom, static_cast<float>(y)),
               std::max(box.right, static_cast<float>(x + 1)), std::max(box.top, static_cast<float>(y + 1))};
        for (int dy = -gap; dy <= gap; ++dy) {
            for (int dx = -gap; dx <= gap; ++dx) open.emplace_back(x + dx, y + dy);
        }
    }
    return box;
}

// The letter's ink keeps a few pixels from the ink of "For" on the card that is shown.
void expectClearOfFor(Play& play) {
    // The line of "For" is taller than its letters: the ink is followed from a band through their middle.
    const Rect word = play.find("For").box;
    const float middle = word.centre().y;
    const float band = 0.1F * word.height();
    const Rect ink = joinedInk(play.machine().shot(), {word.left, middle - band, word.right, middle + band}, 4);
    EXPECT_FALSE(ink.isEmpty()) << "\"For\" is drawn in the crayon's colour";
    EXPECT_GE(ink.left, word.left);
    EXPECT_GE(ink.bottom, word.bottom);
    EXPECT_LE(ink.right, word.right);
    EXPECT_LE(ink.top, word.top) << "the letter comes near \"For\"";
}

struct LetterCards : testing::TestWithParam<const Lesson*> {};
INSTANTIATE_TEST_SUITE_P(, LetterCards, testing::Values(&capitalLesson, &smallLetterLesson),
                         [](const auto& info) { return std::string(info.param->sceneClass); });

// On every card the letter stands clear of "For" beneath it: no tail or stem of the letter comes within a few units of
// the word.
TEST_P(LetterCards, StandTheLetterClearOfFor) {
    const Lesson& lesson = *GetParam();
    Play play(lesson.sceneClass, {.size = {1136, 640}, .screen = Machine::Screen::Offscreen});
    for (int glyph = 1; glyph <= lesson.glyphs; ++glyph) {
        SCOPED_TRACE(lesson.name(glyph));
        traceGlyph(play, lesson, glyph);
        play.waitToSee(WordCard::panelPicture, 3);
        play.wait(2.2);
        expectClearOfFor(play);
        if (glyph == lesson.glyphs) break;
        play.tapOn("BT_Next.png");
        play.frame();
    }
}

}  // namespace
}  // namespace kiboo
