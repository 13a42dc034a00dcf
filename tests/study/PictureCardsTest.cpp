/*
 * Pages through the animal and fruit cards, taps their pictures and leaves them, checking the
 * sounds, arrows, counter, places and icons. Cards wraps a Play opened on either set and finds the
 * controls afresh at each call. The sets share their layout but differ in file names, in the order
 * of some events, and in the second voice and sound icons that only the animals have. Much of the
 * timing hangs on that voice, which comes two seconds after a card is named.
 */
#include "support/Play.h"

namespace kiboo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Cards : Play {
    explicit Cards(const std::string& set, Size window = {1136, 640}) : Play(set, {.size = window}) {}

    // Both arrows use the same picture, so they are told apart by their order in the list:
    // previous first, next last.
    Vec2 previous() { return all("BT_Next_Screen.png").front().box.centre(); }
    Vec2 next() { return all("BT_Next_Screen.png").back().box.centre(); }
    // An arrow with nowhere to go is dimmed to 200, so the first card gives 200, 255 and the last
    // 255, 200.
    std::vector<int> arrows() {
        std::vector<int> opacities;
        for (const Seen& arrow : all("BT_Next_Screen.png")) opacities.push_back(arrow.opacity);
        return opacities;
    }
    std::string counter() {
        for (const Seen& seen : dump()) {
            // Takes the first label in the scene for the counter, and gives an empty string if
            // there is none.
            if (seen.kind == "label") return seen.what;
        }
        return "";
    }
};

using CardsInEveryWindow = InEveryWindow;
INSTANTIATE_IN_EVERY_WINDOW(CardsInEveryWindow);

// Every card of both sets by taps on the arrows, each named as it comes; the animals speak again two seconds later.
TEST_P(CardsInEveryWindow, PageThroughAllTwentyCardsWithTheirSounds) {
    for (const std::string set : {"AnimalSound", "FruiteSound"}) {
        const bool animals = set == "AnimalSound";
        Cards cards(set, GetParam());
        const std::string name = animals ? "Animal_" : "FruiteVeg_";
        const std::string picture = animals ? "AnimalVehical_" : "FruiteVeg_";
        using Lines = Play::Lines;
        const Lines opening =
            animals ? Lines{"sound Animal_1.mp3", "host BannerShow_Footer", "music pause", "scene " + set}
                    : Lines{"sound FruiteVeg_1.mp3", "music pause", "host BannerShow_Footer", "scene " + set};
        EXPECT_EQ(cards.news(), opening);
        EXPECT_THAT(cards.arrows(), ElementsAre(200, 255));
        cards.wait(1.0);
        cards.tapAt(cards.next());
        EXPECT_THAT(cards.news(), IsEmpty()) << "input is off while a card comes in";

        for (int card = 1; card <= 10; ++card) {
            // The first card came in with the scene and its sound is already among the opening
            // events, so it needs no tap.
            if (card > 1) {
                cards.tapAt(cards.next());
                cards.frame();
                EXPECT_THAT(cards.news(), ElementsAre("sound " + name + std::to_string(card) + ".mp3"));
            }
            cards.wait(0.7);
            EXPECT_TRUE(cards.sees(picture + std::to_string(card) + ".png"));
            // Two digits throughout: "01/10" up to "09/10", then "10/10" without the added zero.
            EXPECT_EQ(cards.counter(), (card < 10 ? "0" : "") + std::to_string(card) + "/10");
            const Rect box = cards.find(picture + std::to_string(card) + ".png").box;
            EXPECT_FLOAT_EQ(box.width(), 620 * cards.space().m) << "large";
            EXPECT_TRUE(Rect::of(GetParam()).contains(box)) << "whole";
            // With the 0.7 s above this makes 2.05 s since the tap, just past the animals' second
            // voice. Fruits must have stayed silent.
            cards.wait(1.35);
            const Lines voice = animals ? Lines{"sound Latest_Voice_" + std::to_string(card) + ".mp3"} : Lines{};
            EXPECT_EQ(cards.news(), voice);
        }
        EXPECT_THAT(cards.arrows(), ElementsAre(255, 200));
        cards.tapAt(cards.next());
        cards.wait(0.1);
        EXPECT_THAT(cards.news(), IsEmpty());
        // Turns follow each other after 0.1 s: unlike at the opening, a card still coming in does
        // not block the arrows.
        for (int card = 9; card >= 1; --card) {
            cards.tapAt(cards.previous());
            cards.wait(0.1);
        }
        EXPECT_EQ(cards.counter(), "01/10");
        EXPECT_THAT(cards.arrows(), ElementsAre(200, 255));
    }
}

TEST(PictureCards, StandHigherOnATabletButForTheLeftArrow) {
    Cards cards("AnimalSound", {1024, 768});
    cards.wait(1);
    const DesignSpace space = cards.space();
    EXPECT_THAT(cards.centreOf("AnimalVehical_1.png"), IsNear(space.P(516, 420), 0.5));
    EXPECT_THAT(cards.next(), IsNear(space.P(1075, 420), 0.5));
    // In this window the picture and the right arrow stand at height 420, while the left arrow
    // stays at 320.
    EXPECT_THAT(cards.previous(), IsNear(space.P(60, 320), 0.5));
}

TEST(PictureCards, ATappedAnimalRocksSaysItsNameAndSendsUpSoundIconsUntilItsVoiceHasSpoken) {
    Cards cards("AnimalSound");
    cards.wait(4.1);  // until the first card's voice has ended its icons
    cards.news();
    // Taken before the tap, so the icons and the voice are all timed from it. The icons first
    // appear in the order 1, 3, 2, 4, at about 0, 0.5, 0.8 and 1.2 s.
    const Seconds tapped = cards.now();
    cards.tapOn("AnimalVehical_1.png");
    EXPECT_THAT(cards.news(), ElementsAre("sound Animal_1.mp3"));
    cards.frame();
    EXPECT_TRUE(cards.sees("soundIcon_1.png"));
    EXPECT_FALSE(cards.sees("soundIcon_3.png"));
    cards.waitToSee("soundIcon_3.png", 1);
    EXPECT_NEAR(cards.now() - tapped, 0.5, 0.04);
    cards.waitToSee("soundIcon_2.png", 1);
    EXPECT_NEAR(cards.now() - tapped, 0.8, 0.04);
    cards.waitToSee("soundIcon_4.png", 1);
    EXPECT_NEAR(cards.now() - tapped, 1.2, 0.04);
    cards.wait(0.9);
    EXPECT_THAT(cards.news(), ElementsAre("sound Latest_Voice_1.mp3"));
    EXPECT_NEAR(cards.timeOf("sound Latest_Voice_1.mp3") - tapped, 2.0, 0.02);
    // Icon 4 came at 1.2 s, and the waits of 0.9 and 1.7 s lead to about 3.8 s, when it is still
    // there. By 4.2 s all four must be gone.
    cards.wait(1.7);
    EXPECT_TRUE(cards.sees("soundIcon_4.png"));
    cards.wait(0.4);
    for (int icon = 1; icon <= 4; ++icon) EXPECT_FALSE(cards.sees("soundIcon_" + std::to_string(icon) + ".png"));
}

TEST(PictureCards, FruitsAreNamedOnATapWithNoVoiceAndNoIcons) {
    Cards cards("FruiteSound");
    cards.wait(1.3);
    cards.tapAt(cards.next());
    cards.tapAt(cards.next());  // one frame later, while the card still comes in
    cards.frame();
    // Two taps one frame apart count as two turns, from card 1 to card 3.
    EXPECT_EQ(cards.counter(), "03/10");
    cards.wait(1.3);
    cards.news();
    cards.tapOn("FruiteVeg_3.png");
    // Well beyond the two seconds after which an animal would have spoken, so a late voice would
    // show up in the news.
    cards.wait(4.5);
    EXPECT_THAT(cards.news(), ElementsAre("sound FruiteVeg_3.mp3"));
    for (int icon = 1; icon <= 4; ++icon)
        EXPECT_EQ(cards.count("sound Latest_Voice_" + std::to_string(icon) + ".mp3"), 0);
}

TEST(PictureCards, LeaveByTheBackButtonWithAnAdvertisementAndByTheBackKeyAtOnce) {
    for (const auto& [set, advertFirst] : {std::pair{"AnimalSound", true}, {"FruiteSound", false}}) {
        {
            Cards cards(set);
            cards.news();
            cards.tapOn("BT_Back.png");
            EXPECT_THAT(cards.news(), IsEmpty()) << "input is off while the first card comes in";
            cards.wait(1.2);
            cards.tapOn("BT_Back.png");
            // Kept in a variable because news() empties the list, and both searches have to run
            // over the same events for their positions to be compared.
            const auto leaving = cards.news();
            const auto advert = std::ranges::find(leaving, "host IntertialCall");
            const auto menu = std::ranges::find(leaving, "host BannerHide");
            ASSERT_NE(advert, leaving.end());
            EXPECT_EQ(leaving.front(), "sound PlayButton.mp3");
            // The animals call the advertisement before the banner is hidden, the fruits after it.
            EXPECT_EQ(advert < menu, advertFirst) << set;
            cards.waitForScene("StudyLevelScreen");
        }
        Cards again(set);
        // Pressed at once, while the first card still comes in: the back key works where the back
        // button was ignored, and brings no advertisement.
        again.back();
        again.frame();
        again.frame();
        EXPECT_EQ(again.scene(), "StudyLevelScreen");
        EXPECT_EQ(again.count("host IntertialCall"), 0);
    }
}

}  // namespace
}  // namespace kiboo
