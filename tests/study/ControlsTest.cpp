/*
 * Opens the flashcards, both picture card sets and both colouring books at each window size of the
 * suite, and taps their controls. A control is looked up in the running play, findable checks how
 * much of it lies in the window and gives the point to tap, and expectAnswer taps there and looks
 * for one event. Lookups read the scene as it stands at that moment, so taps and waits depend on
 * their order. The back button comes last because it leaves the scene.
 */
#include "support/Play.h"

namespace kiboo {
namespace {

using testing::Contains;

class StudyControls : public InEveryWindow {};
INSTANTIATE_IN_EVERY_WINDOW(StudyControls);

// A control may stand partly beyond the window's edge, as the flashcards' tabs do, but at least half of it is inside,
// and a tap on the middle of that half is the child's tap. Returns where that is.
Vec2 findable(const Play& play, const Play::Seen& control) {
    // Both checks only record a failure, so a point is returned either way and the test goes on.
    // Of a box 100 by 50, a part 60 wide inside gives 3000 against 2500 and passes; 40 wide gives
    // 2000 and fails.
    const Rect inside = control.box.clippedTo(Rect::of(play.window));
    EXPECT_FALSE(inside.isEmpty()) << control.what << " is out of the window";
    EXPECT_GE(inside.width() * inside.height(), control.box.width() * control.box.height() / 2)
        << control.what << " is more out of the window than in";
    return inside.centre();
}

// The one of that picture that lies furthest left, or right. Throws if there is none.
Play::Seen leftmost(const Play& play, const std::string& what) {
    const std::vector<Play::Seen> seen = play.all(what);
    if (seen.empty()) throw std::runtime_error(what + " is not shown");
    return *std::ranges::min_element(seen, {}, [](const Play::Seen& s) { return s.box.left; });
}
Play::Seen rightmost(const Play& play, const std::string& what) {
    const std::vector<Play::Seen> seen = play.all(what);
    if (seen.empty()) throw std::runtime_error(what + " is not shown");
    return *std::ranges::max_element(seen, {}, [](const Play::Seen& s) { return s.box.left; });
}

void expectAnswer(Play& play, Vec2 tap, const std::string& event, Seconds within) {
    // Throws away what happened before the tap, so that an earlier event of the same name cannot
    // pass for the answer.
    play.news();
    play.tapAt(tap);
    play.wait(within);
    EXPECT_THAT(play.news(), Contains(event)) << "a tap at " << tap;
}

TEST_P(StudyControls, OfTheFlashcardsAreInTheWindowAndAnswer) {
    Play play("Learn_Part1", {.size = GetParam()});
    play.wait(3);
    expectAnswer(play, findable(play, rightmost(play, "BT.png")), "sound next.mp3", 0.1);
    play.wait(3);
    // Works only after the tap above has turned to the second card, as the first has no page to
    // its left.
    expectAnswer(play, findable(play, leftmost(play, "BT.png")), "sound next.mp3", 0.1);
    play.wait(3);
    expectAnswer(play, findable(play, play.find("BT_Off_Music.png")), "music MainSound.mp3", 0.1);
    expectAnswer(play, findable(play, play.find("BT_Back.png")), "scene StudyLevelScreen", 0.1);
}

TEST_P(StudyControls, OfThePictureCardsAreInTheWindowAndAnswer) {
    for (const auto& [scene, card, sound] : {std::tuple{"AnimalSound", "AnimalVehical_1.png", "Animal_"},
                                             std::tuple{"FruiteSound", "FruiteVeg_1.png", "FruiteVeg_"}}) {
        SCOPED_TRACE(scene);
        Play play(scene, {.size = GetParam()});
        play.wait(4);
        // Next must name card 2, previous card 1 again, and a tap on the picture card 1 once more.
        const std::string first = std::string("sound ") + sound + "1.mp3";
        expectAnswer(play, findable(play, rightmost(play, "BT_Next_Screen.png")),
                     std::string("sound ") + sound + "2.mp3", 0.1);
        play.wait(1.5);
        expectAnswer(play, findable(play, leftmost(play, "BT_Next_Screen.png")), first, 0.1);
        play.wait(1.5);
        expectAnswer(play, findable(play, play.find(card)), first, 0.1);
        play.wait(1.5);
        expectAnswer(play, findable(play, play.find("BT_Back.png")), "scene StudyLevelScreen", 0.1);
    }
}

TEST_P(StudyControls, OfTheColouringBooksAreInTheWindowAndAnswer) {
    for (const char* book : {"PlayArea_Fruit", "PlayArea_Vehicle"}) {
        SCOPED_TRACE(book);
        Play play(book, {.size = GetParam()});
        play.wait(0.5);
        // A pencil shows only its tip end, beyond the flap of its case.
        const Rect leftFlap = leftmost(play, "Playarea_Footer1.png").box;
        const Rect rightFlap = rightmost(play, "Playarea_Footer1.png").box;
        for (int k = 1; k <= 12; ++k) {
            Play::Seen pencil = play.find("Color_Pencil" + std::to_string(k) + ".png");
            if (k <= 6) {
                // Pencils 1 to 6 are cut at the right flap, 7 to 12 at the left. A pencil from 900
                // to 1100 with the flap at 1000 becomes 900 to 1000, so the tap falls at 950, and
                // findable measures its half against this cut box.
                pencil.box.right = std::min(pencil.box.right, rightFlap.left);
            } else {
                pencil.box.left = std::max(pencil.box.left, leftFlap.right);
            }
            expectAnswer(play, findable(play, pencil), "sound BtnSound.mp3", 0.3);
        }
        const Vec2 knob = findable(play, play.find("Playarea_bar1_1.png"));
        play.down(knob);
        // Heights grow upwards, so this drags down by 40 design units, of which the knob has to
        // follow more than 30.
        play.drag(knob - Vec2{0, 40 * play.space().m}, 0.3);
        play.up(knob - Vec2{0, 40 * play.space().m});
        play.frame();
        EXPECT_LT(play.centreOf("Playarea_bar1_1.png").y, knob.y - 30 * play.space().m) << "the knob stays";
        // Called for its checks alone; the bar is not tapped.
        findable(play, play.find("Playarea_bar1.png"));

        // The plates of the back button, the eraser and reset, from the top down; share is a plate of its own.
        const auto plates = [&] {
            // Looked up afresh at each call, since the arrows and reset open the book again. The
            // minus sign puts the highest plate first.
            std::vector<Play::Seen> seen = play.all("Playarea_BT.png");
            EXPECT_EQ(seen.size(), 3U);
            std::ranges::sort(seen, {}, [](const Play::Seen& plate) { return -plate.box.top; });
            return seen;
        };
        expectAnswer(play, findable(play, plates()[1]), "sound 10 - tools selcet.mp3", 0.1);
        expectAnswer(play, findable(play, play.find("Share_BT.png")), "host ImageAddInJava", 1);
        expectAnswer(play, findable(play, rightmost(play, "Arrow_1.png")), std::string("scene ") + book, 0.1);
        expectAnswer(play, findable(play, leftmost(play, "Arrow_1.png")), std::string("scene ") + book, 0.1);
        expectAnswer(play, findable(play, plates()[2]), std::string("scene ") + book, 0.1);
        expectAnswer(play, findable(play, plates()[0]), "scene StudyLevelScreen", 0.1);
    }
}

}  // namespace
}  // namespace kiboo
