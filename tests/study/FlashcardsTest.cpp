/*
 * Plays the flashcards from A to Z and back and checks their sounds, timing, pictures,
 * backgrounds, music setting and memory. The tests drive a Play opened on Learn_Part1 and compare
 * the events drained by news() with the rows of Learn_Part1::flashcards. A card takes no taps for
 * about its first three seconds, so the waits between page turns add up to that. Since news()
 * hands over what has gathered since its last call, a bare call clears the events before a check.
 */
#include "engine/Services.h"
#include "study/Learn_Part1.h"
#include "support/Play.h"

namespace kiboo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Cards count from 1, so 1 gives "A" and 26 gives "Z". The neighbours asked for at the ends, 0 and
// 27, give "@" and "[", which no card carries.
std::string letterOf(int card) {
    return {static_cast<char>('A' + card - 1)};
}

// Not a fixture: the tests use TEST and TEST_P with their own instance, and the plain ones share
// only its name as their suite.
struct Flashcards : Play {
    explicit Flashcards(Size window = {1136, 640}) : Play("Learn_Part1", {.size = window}) {}

    bool seesLabel(const std::string& text) const {
        // A picture may answer to the same text, so only a label counts.
        return std::ranges::any_of(all(text), [](const Seen& seen) { return seen.kind == "label"; });
    }
    // The page buttons are tabs at the window's edges.
    Vec2 nextPage() const { return space().raw(1120, 300); }
    Vec2 previousPage() const { return space().raw(16, 300); }
};

using FlashcardsInEveryWindow = InEveryWindow;
INSTANTIATE_IN_EVERY_WINDOW(FlashcardsInEveryWindow);

// A to Z and back by the page buttons, each card with its letter, "For", its picture and word, and their timings.
TEST_P(FlashcardsInEveryWindow, TurnFromAToZAndBackWithEveryCardsSoundsInTime) {
    Flashcards cards(GetParam());
    EXPECT_THAT(cards.news(), ElementsAre("host BannerShow_Footer", "music pause", "scene Learn_Part1"));
    EXPECT_FALSE(services().settings.getBool("SoundOn"));
    EXPECT_TRUE(cards.sees("BT_Off_Music.png"));

    for (int card = 1; card <= 26; ++card) {
        const Flashcard& row = Learn_Part1::flashcards.at(card - 1);
        const std::string letter = letterOf(card);
        if (card > 1) {
            cards.tapAt(cards.nextPage());
            EXPECT_THAT(cards.news(), ElementsAre("sound next.mp3"));
        }
        // Taken right after the tap, or at the opening for A, so the three sounds are timed from
        // the card's start. The last is due at 2.15 s, and the wait of 2.2 s ends just after it.
        const Seconds start = cards.now();
        cards.wait(2.2);
        const std::string small(1, static_cast<char>(letter[0] - 'A' + 'a'));
        EXPECT_THAT(cards.news(),
                    ElementsAre("sound " + small + ".mp3", "sound Four.wav", std::string("sound ") + row.nameVoice));
        EXPECT_NEAR(cards.timeOf("sound " + small + ".mp3") - start, 0.35, 0.02) << letter;
        EXPECT_NEAR(cards.timeOf("sound Four.wav") - start, 0.85, 0.02);
        EXPECT_NEAR(cards.timeOf(std::string("sound ") + row.nameVoice) - start, 2.15, 0.02);
        EXPECT_TRUE(cards.sees("capital _" + letter + ".png"));
        EXPECT_TRUE(cards.sees("small_" + letter + ".png"));
        EXPECT_TRUE(cards.seesLabel(row.word));
        const Rect word = cards.find(row.word).box;
        EXPECT_LE(word.right, static_cast<float>(cards.window.width) - 20 * cards.space().m)
            << row.word << " ends short of the window's edge";
        EXPECT_TRUE(cards.seesLabel("For"));
        // The letters of the neighbouring cards stand on the page buttons, so A shows none before
        // it and Z none after it.
        EXPECT_EQ(cards.seesLabel(letterOf(card - 1)), card > 1);
        EXPECT_EQ(cards.seesLabel(letterOf(card + 1)), card < 26);

        // At 2.2 s the tap must be lost. The 0.8 s that follow bring the card to 3 s, when the
        // next turn is taken.
        cards.tapAt(cards.nextPage());  // too soon
        EXPECT_THAT(cards.news(), IsEmpty());
        cards.wait(0.8);
    }
    cards.tapAt(cards.nextPage());
    cards.wait(0.1);
    EXPECT_THAT(cards.news(), IsEmpty()) << "nothing after Z";
    for (int card = 25; card >= 1; --card) {
        cards.tapAt(cards.previousPage());
        cards.wait(3.0);
        EXPECT_TRUE(cards.sees("capital _" + letterOf(card) + ".png"));
    }
    EXPECT_FALSE(cards.seesLabel("Z")) << "A has no left page";
    // Clears the sounds of the turns back, so that only the tap on A's missing left page is
    // judged.
    cards.news();
    cards.tapAt(cards.previousPage());
    cards.wait(0.1);
    EXPECT_THAT(cards.news(), IsEmpty());
}

TEST(Flashcards, SpellIceCreamRight) {
    // The table counts from 0 in the order of the alphabet, so 'I' - 'A' is 8, the ninth row.
    const Flashcard& i = Learn_Part1::flashcards.at('I' - 'A');
    EXPECT_STREQ(i.word, "Ice Cream");
}

// The pictures move as the table says: A squashes from the start, frames cycle, L and N stand still.
TEST(Flashcards, MoveTheirPicturesAndStopTheOldMotionOnTheNextCard) {
    Flashcards cards;
    const auto shape = [&] {
        const Rect box = cards.find("AtoZ_Main_img1.png").box;
        // Height over width tells squashing from mere scaling or moving, as both of those leave
        // the ratio alone.
        return box.height() / box.width();
    };
    cards.wait(0.5);
    const float squashed = shape();
    cards.wait(0.5);
    EXPECT_GT(shape(), 1.2 * squashed) << "A squashes and stretches before it jumps in";
    // Ten turns from A end on K, the eleventh card, whose kite has four frames. Each wait comes
    // before its tap, so K has only just begun when the loop ends.
    for (int card = 2; card <= 11; ++card) {
        cards.wait(3.0);
        cards.tapAt(cards.nextPage());
    }
    cards.wait(1.7);
    std::set<std::string> kites;
    // Gathers the frames seen over 60 steps; a set counts each kite once however often it returns.
    for (int frame = 0; frame < 60; ++frame, cards.frame()) {
        for (int k = 1; k <= 4; ++k) {
            if (cards.sees("Kite_" + std::to_string(k) + ".png")) kites.insert("Kite_" + std::to_string(k));
        }
    }
    EXPECT_EQ(kites.size(), 4U);
    cards.wait(3.0);
    cards.tapAt(cards.nextPage());
    cards.wait(3.0);
    for (int frame = 0; frame < 60; ++frame, cards.frame()) ASSERT_TRUE(cards.sees("Animale_9.png"));
}

TEST(Flashcards, IgnoreEveryTapWhileACardComesInAndNeverTurnOnThePicture) {
    Flashcards cards;
    cards.news();
    cards.tapOn("BT_Back.png");
    cards.tapOn("BT_Off_Music.png");
    cards.wait(2.9);
    // Only the tap at 2.9 s is judged here. The 0.2 s after it open the input, so the silence
    // after a tap on the picture means that the picture itself does nothing.
    cards.news();
    cards.tapOn("BT_Back.png");
    EXPECT_THAT(cards.news(), IsEmpty());

    cards.wait(0.2);
    cards.tapOn("AtoZ_Main_img1.png");
    cards.wait(0.1);
    EXPECT_THAT(cards.news(), IsEmpty());
}

TEST(Flashcards, TurnTheMusicOnForTheGameUntilTheyOpenAgain) {
    Flashcards cards;
    cards.wait(3.0);
    cards.news();
    cards.tapOn("BT_Off_Music.png");
    EXPECT_THAT(cards.news(), ElementsAre("music MainSound.mp3", "sound MenuOpen.mp3"));
    EXPECT_TRUE(services().settings.getBool("SoundOn"));
    EXPECT_TRUE(cards.sees("BT_On_Music.png"));
    cards.wait(0.3);
    cards.tapOn("BT_Back.png");
    // Leaving pauses the music but keeps SoundOn true; only opening the flashcards again sets it
    // back to false.
    EXPECT_THAT(cards.news(),
                ElementsAre("sound MenuOpen.mp3", "host IntertialCall", "music pause", "host BannerHide"));
    cards.waitForScene("StudyLevelScreen");
    EXPECT_TRUE(services().settings.getBool("SoundOn"));

    cards.open("Learn_Part1");
    cards.waitForScene("Learn_Part1");
    EXPECT_FALSE(services().settings.getBool("SoundOn"));
}

// The old background slides down and fades over the new one, one step further at each card, whichever way.
TEST(Flashcards, TurnTheirBackgroundsOnAtEveryCard) {
    Flashcards cards;
    const auto backgrounds = [&] {
        std::vector<std::string> shown;
        for (const auto& seen : cards.dump()) {
            // The faded background is still listed, at opacity 0, so it has to be left out. The
            // order of the list matters to the checks: the new background comes first and the old
            // one, drawn over it, last.
            if (seen.what.starts_with("BG_") && seen.opacity > 0) shown.push_back(seen.what);
        }
        return shown;
    };
    EXPECT_THAT(backgrounds(), ElementsAre("BG_1.png", "BG_4.png"));
    cards.wait(0.25);
    EXPECT_LT(cards.find("BG_4.png").box.bottom, -100);
    cards.wait(0.3);
    EXPECT_THAT(backgrounds(), ElementsAre("BG_1.png"));
    cards.wait(2.5);
    cards.tapAt(cards.nextPage());
    EXPECT_THAT(backgrounds(), ElementsAre("BG_2.png", "BG_1.png"));
    cards.wait(3.0);
    cards.tapAt(cards.previousPage());
    // Turning back does not bring BG_1 back: the backgrounds went from 1 to 2, and go on to 3.
    EXPECT_THAT(backgrounds(), ElementsAre("BG_3.png", "BG_2.png"));
}

// Only the cards beside the one shown are kept, so that the 26 cards' pictures are never all held at once; coming back
// fetches them again, ahead of need as before.
TEST(Flashcards, LetGoOfThePicturesOfCardsFarBehind) {
    Flashcards cards;
    const auto held = [](const std::string& file) {
        const TextureCache::Ahead ahead(services().textures);
        // A weak_ptr does not keep the picture alive, so expired() tells whether anything else
        // still holds it. If only this call had held it, the check at the second card would fail.
        return std::weak_ptr(services().textures.picture(file));
    };
    const std::weak_ptr<Picture> apple = held("AtoZ_Main_img1.png");
    const std::weak_ptr<Picture> a = held("capital _A.png");
    for (int card = 2; card <= 26; ++card) {
        cards.wait(3.0);
        cards.tapAt(cards.nextPage());
        if (card == 2) {
            EXPECT_FALSE(apple.expired()) << "the card behind is kept";
        }
    }
    cards.wait(3.0);
    EXPECT_TRUE(cards.sees("capital _Z.png"));
    EXPECT_TRUE(apple.expired());
    EXPECT_TRUE(a.expired());
}

}  // namespace
}  // namespace kiboo
