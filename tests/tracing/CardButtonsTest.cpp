/*
 * Checks the card that ends a traced glyph in three lessons: when its buttons begin to answer,
 * where they lead, and that a double tap acts once. Each test traces a glyph, waits for the card's
 * panel, and then taps or leaves. Color_Index and a lesson's index are shared with the game, and
 * the tests read or set them directly.
 */
#include "common/GameIndices.h"
#include "tracing/Lessons.h"

namespace kiboo {
namespace {

class CardButtons : public testing::TestWithParam<const Lesson*> {};

TEST_P(CardButtons, AnswersOnlyTheCardsButtonsOnceItsVoicesHaveSpoken) {
    const Lesson& lesson = *GetParam();
    Play play(lesson.sceneClass);
    traceGlyph(play, lesson, 1);
    play.waitToSee(WordCard::panelPicture, 3);
    play.wait(1);
    const Vec2 replay = play.centreOf("BT_Refresh.png");
    play.tapAt(replay);
    play.wait(0.1);
    EXPECT_TRUE(play.sees(WordCard::panelPicture)) << "too soon";
    // With the 1 and 0.1 seconds before, this makes about 2.3 since the card showed, the wait used
    // below before other taps that must count.
    play.wait(1.2);
    play.tapAt(play.centreOf("Color_3.png"));
    EXPECT_EQ(Color_Index, 1) << "the swatches sleep under the card";
    play.tapAt(replay);
    play.frame();
    EXPECT_FALSE(play.sees(WordCard::panelPicture));
    EXPECT_TRUE(play.sees(lesson.guide(1)));

    traceGlyph(play, lesson, 1);
    play.waitToSee(WordCard::panelPicture, 3);
    play.wait(2.3);
    play.news();
    play.tapOn("BT_Home.png");
    play.frame();
    EXPECT_EQ(play.scene(), "StudyLevelScreen");
    // Counts over the whole run, so the earlier replay must not have made this call either.
    EXPECT_EQ(play.count("host IntertialCall"), &lesson == &numberLesson ? 1 : 0);
}

// A double tap on Next within one frame opens the next glyph once: from the last but one, the last, and not past it.
TEST_P(CardButtons, GoesOnOneGlyphForADoubleTapOnNext) {
    const Lesson& lesson = *GetParam();
    Play play;
    *lesson.index = lesson.glyphs - 1;
    play.open(lesson.sceneClass);
    play.frame();
    traceGlyph(play, lesson, lesson.glyphs - 1);
    play.waitToSee(WordCard::panelPicture, 3);
    play.wait(2.3);
    const Vec2 next = play.centreOf("BT_Next.png");
    // No frame runs between the taps, as it would with tapAt().
    for (int tap = 0; tap < 2; ++tap) {
        play.down(next);
        play.up(next);
    }
    play.frame();
    play.wait(0.5);
    EXPECT_EQ(*lesson.index, lesson.glyphs);
    EXPECT_TRUE(play.sees(lesson.guide(lesson.glyphs)));
    EXPECT_FALSE(play.sees(WordCard::panelPicture));
}

INSTANTIATE_TEST_SUITE_P(, CardButtons, testing::Values(&capitalLesson, &smallLetterLesson, &numberLesson),
                         [](const auto& info) { return std::string(info.param->sceneClass); });

TEST(SmallLetters, LeaveByTheBackKeyEvenUnderTheCard) {
    Play play("Small_Alphabet_Tracing");
    traceGlyph(play, smallLetterLesson, 1);
    play.waitToSee(WordCard::panelPicture, 3);
    // Pressed as soon as the card shows, without the wait that its buttons need.
    play.back();
    play.frame();
    play.frame();
    EXPECT_EQ(play.scene(), "StudyLevelScreen");
}

}  // namespace
}  // namespace kiboo
