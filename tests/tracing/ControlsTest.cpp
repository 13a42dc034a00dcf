#include "common/GameIndices.h"
#include "tracing/Lessons.h"

namespace kiboo {
namespace {

class Controls : public LessonInWindow {};

// A label's box is a whole line high, more than its letters: across it must be inside, and up to its middle.
void expectInside(const Play& play, const Play::Seen& seen) {
    const Rect box = seen.box;
    const Rect shown = seen.kind == "label" ? Rect{box.left, box.centre().y, box.right, box.centre().y} : box;
    EXPECT_TRUE(Rect::of(play.window).contains(shown)) << seen.what << " sticks out of the window";
}

TEST_P(Controls, AreInsideTheWindowAndAnswer) {
    const auto& [lesson, window] = GetParam();
    Play play(lesson->sceneClass, {.size = window});

    for (int glyph = lesson->glyphs; glyph >= 1; --glyph) {
        const Play::Seen label = play.find(lesson->name(glyph));
        expectInside(play, label);
        play.tapAt(label.box.centre());
        play.frame();
        EXPECT_TRUE(play.sees(lesson->guide(glyph))) << "the strip's " << lesson->name(glyph);
    }

    for (int crayon = 10; crayon >= 1; --crayon) {
        const std::string swatch = "Color_" + std::to_string(crayon) + ".png";
        expectInside(play, play.find(swatch));
        play.tapOn(swatch);
        EXPECT_EQ(Color_Index, crayon);
    }
    const bool speaks = lesson == &numberLesson;
    EXPECT_EQ(play.count("sound redColor.mp3"), speaks ? 1 : 0);

    if (lesson != &numberLesson) {
        const std::vector<Play::Seen> arrows = play.all("next_icon.png");
        ASSERT_EQ(arrows.size(), 2U);
        const Rect card = cardOf(play, *lesson, 1);
        for (const Play::Seen& arrow : arrows) {
            expectInside(play, arrow);
            EXPECT_FALSE(arrow.box.intersects(card)) << "an arrow lies under the card";
            // Beside it: at 16:9 the arrows stand 26 and 76 units from the card, on a 16:10 window up to 152.
            const float apart = std::max({card.left - arrow.box.right, arrow.box.left - card.right, 0.0F});
            EXPECT_LT(apart, 160 * play.space().m) << "an arrow stands far from the card, " << apart / play.space().m;
        }
        const bool nextIsLast = arrows[1].box.left > arrows[0].box.left;
        play.tapAt(arrows[nextIsLast ? 1 : 0].box.centre());
        play.frame();
        EXPECT_TRUE(play.sees(lesson->guide(2)));
        play.tapAt(play.all("next_icon.png")[nextIsLast ? 0 : 1].box.centre());
        play.frame();
        EXPECT_TRUE(play.sees(lesson->guide(1)));
    }

    expectInside(play, play.find("BT_Back.png"));
    play.tapOn("BT_Back.png");
    play.waitForScene("StudyLevelScreen", 1);
}

// The card lies in the window and left of the crayon tray, whose rim's shadow begins at 895 of the background.
TEST_P(Controls, LeaveTheStencilsCardClearOfTheCrayonTray) {
    const auto& [lesson, window] = GetParam();
    Play play(lesson->sceneClass, {.size = window});
    const Rect card = cardOf(play, *lesson, 1);
    EXPECT_TRUE(Rect::of(play.window).contains(card)) << "the card sticks out of the window";
    EXPECT_LT(card.right, play.space().raw(895, 0).x) << "the card covers the crayon tray";
}

INSTANTIATE_FOR_EVERY_LESSON_IN_EVERY_WINDOW(Controls);

}  // namespace
}  // namespace kiboo
