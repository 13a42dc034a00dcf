/*
 * Traces each glyph of a lesson in every window, first by half and then in full, and checks the
 * sounds, the filled glyph and the card that follow. The helpers work out what to expect from the
 * glyph's number, which counts from 1, with tables for names that follow no pattern. One scene
 * serves the whole run: Next on each card leads to the following glyph, so the order of the loop
 * matters, and the last card is used to replay and to go home.
 */
#include "tracing/Lessons.h"

namespace kiboo {
namespace {

using testing::ElementsAreArray;

// What the card of each letter shows and says, in both letter lessons.
constexpr std::array<const char*, 26> letterPictures{
    "AtoZ_Main_img1.png", "ball1.png",        "cat1.png",   "dog2.png",   "elephant1.png", "fish2.png",    "goat2.png",
    "Helicoter_1.png",    "IceCream_3.png",   "jet1.png",   "Kite_1.png", "Animale_9.png", "monkey_1.png", "nose.png",
    "Orange_3.png",       "pencil1.png",      "queen1.png", "rabit1.png", "sun2.png",      "truck.png",    "umb2.png",
    "van1.png",           "WaterMelon_6.png", "xray1.png",  "yoyo2.png",  "zebra1.png"};
// Glyph numbers, not indices: 4 gives "Alphabet_name_4_Name.wav", while 3, not listed, ends in
// ".mp3".
constexpr std::array<int, 10> wordsInWav{1, 2, 4, 5, 8, 13, 15, 20, 23, 26};
constexpr std::array<const char*, 20> numberWords{
    "One",    "Two",    "Three",    "Four",     "Five",    "Six",     "Seven",     "Eight",    "Nine",     "Ten",
    "Eleven", "Twelve", "Thirteen", "Fourteen", "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen", "Twenty"};
// The tests here tap no swatch, so glyph and number word must have exactly this colour.
constexpr Color firstCrayon{0, 24, 255};

std::vector<std::string> soundsOf(const Play::Lines& lines) {
    std::vector<std::string> sounds;
    for (const std::string& line : lines) {
        // Cuts the six characters of "sound ", so "sound c.mp3" gives "c.mp3"; loops, stops and
        // host calls are left out.
        if (line.starts_with("sound ")) sounds.push_back(line.substr(6));
    }
    return sounds;
}

std::string voiceOf(int number) {
    // Three files are spelt unlike the rest, which follow the table: 7 gives "Seven_Voice.mp3".
    if (number == 11) return "Eleven__Voice.mp3";
    if (number == 15) return "Fifteen_voice.mp3";
    if (number == 19) return "NineTeen_Voice.mp3";
    return std::string(numberWords.at(number - 1)) + "_Voice.mp3";
}

// From the finishing lift until the card answers.
std::vector<std::string> rewardSounds(const Lesson& lesson, int glyph) {
    if (&lesson == &numberLesson) {
        return {"cheer_star.mp3", "shine_sound_1.mp3", "ZoomInOut.mp3", std::to_string(glyph) + ".mp3", voiceOf(glyph)};
    }
    const bool wav = std::ranges::find(wordsInWav, glyph) != wordsInWav.end();
    const std::string word = "Alphabet_name_" + std::to_string(glyph) + "_Name" + (wav ? ".wav" : ".mp3");
    // Glyph 3 gives 'a' + 2, so "c.mp3", then "Four.mp3" and "Alphabet_name_3_Name.mp3".
    return {"cheer_star.mp3", "ZoomInOut.mp3", std::string(1, static_cast<char>('a' + glyph - 1)) + ".mp3", "Four.mp3",
            word};
}

void expectCard(const Play& play, const Lesson& lesson, int glyph) {
    EXPECT_EQ(play.find(lesson.fill).opacity, 255) << "the glyph is filled";
    // The strip has a label of the same name; find() returns the topmost, which must be the
    // card's.
    const Play::Seen big = play.find(lesson.name(glyph));
    EXPECT_EQ(big.color, firstCrayon);
    EXPECT_TRUE(play.find(WordCard::panelPicture).box.contains(big.box.centre())) << "the glyph stands on the card";
    if (&lesson == &numberLesson) {
        EXPECT_EQ(play.find(numberWords.at(glyph - 1)).color, firstCrayon);
    } else {
        EXPECT_TRUE(play.sees("For"));
        EXPECT_TRUE(
            play.find(WordCard::panelPicture).box.contains(play.find(letterPictures.at(glyph - 1)).box.centre()));
    }
    EXPECT_EQ(play.sees("BT_Next.png"), glyph < lesson.glyphs);
}

class EveryGlyph : public LessonInWindow {};

TEST_P(EveryGlyph, IsTracedAlongItsLineToItsCardButNotByHalf) {
    const auto& [lesson, window] = GetParam();
    Play play(lesson->sceneClass, {.size = window});
    for (int glyph = 1; glyph <= lesson->glyphs; ++glyph) {
        SCOPED_TRACE(lesson->name(glyph));
        ASSERT_TRUE(play.sees(lesson->guide(glyph)));

        traceGlyph(play, *lesson, glyph, 0.5);
        play.wait(1);
        EXPECT_FALSE(play.sees(lesson->fill)) << "half a glyph is not finished";
        // Drops what the half trace caused, so that the list below holds the full trace's sounds
        // alone.
        play.news();

        traceGlyph(play, *lesson, glyph);
        play.waitToSee(WordCard::panelPicture, 3);
        play.wait(2.2);
        // Order and number must both match, so a sound too many fails as well as one missing.
        EXPECT_THAT(soundsOf(play.news()), ElementsAreArray(rewardSounds(*lesson, glyph)));
        expectCard(play, *lesson, glyph);
        // Leaves the last card open for the steps after the loop.
        if (glyph == lesson->glyphs) break;
        play.tapOn("BT_Next.png");
        play.frame();
    }

    // The last card offers the glyph again, and the way home.
    play.tapOn("BT_Refresh.png");
    play.frame();
    EXPECT_FALSE(play.sees(WordCard::panelPicture));
    EXPECT_TRUE(play.sees(lesson->guide(lesson->glyphs)));
    // The replay closed the card, and the home button is on it, so the glyph is traced once more.
    traceGlyph(play, *lesson, lesson->glyphs);
    play.waitToSee(WordCard::panelPicture, 3);
    play.wait(2.2);
    play.tapOn("BT_Home.png");
    play.waitForScene("StudyLevelScreen", 1);
}

INSTANTIATE_TEST_SUITE_P(, EveryGlyph, everyLessonIn(everyWindow), lessonAndWindow);

}  // namespace
}  // namespace kiboo
