/*
 * Runs the alphabet flashcards on one set of nodes, which setUp builds once and each card dresses
 * anew. Level_Index holds the card's number, 1 for A to 26 for Z: TouchOnSprite changes it and
 * calls CallNextLevel, which turns the background, shrinks the parts to nothing and hands the
 * letter with its table entry to showCard. The nodes must therefore exist before the first
 * CallNextLevel. The parts then come in through timed actions, while touches stay off for a fixed
 * time.
 */
#include "study/Learn_Part1.h"

#include "common/GameIndices.h"
#include "common/Music.h"

namespace kiboo {
namespace {

constexpr int letterCount = 26;
constexpr Color forColour{39, 40, 88};
constexpr Color wordColour{4, 94, 190};
constexpr const char* buttonSoundHere = "MenuOpen.mp3";
// The word's centre in design units. buildCard places the label here and wordScale works out the
// free room from it, so both must use this one value.
constexpr double wordX = 805;
constexpr double wordMargin = 24;  // design units between the longest word and the window's edge

// The front background is the one before, which slides away over the card's own.
constexpr std::array<const char*, 4> backgrounds{"BG_1.png", "BG_2.png", "BG_3.png", "BG_4.png"};

std::string letterFile(const char* prefix, char letter) {
    // The letter is made a string first, since adding a char to a const char* would move the
    // pointer instead of joining text. The small letters' files are named with the capital too:
    // 'C' gives "small_C.png".
    return prefix + std::string(1, letter) + ".png";
}

}  // namespace

// The frames swing back where the thing moves to and fro: the scoops of the ice cream, the monkey, the orange and the
// watermelon being eaten.
const std::array<Flashcard, 26> Learn_Part1::flashcards{{
    {"Apple", {"AtoZ_Main_img1.png"}, 0, "Alphabet_name_1_Name.wav", true},
    {"Ball", {"ball1.png", "ball2.png", "ball3.png", "ball4.png", "ball5.png"}, 0.15, "Alphabet_name_2_Name.wav"},
    {"Cat", {"cat2.png", "cat1.png"}, 0.6, "Alphabet_name_3_Name.mp3"},
    {"Dog", {"dog1.png", "dog2.png"}, 0.6, "Alphabet_name_4_Name.wav"},
    {"Elephant", {"elephant2.png", "elephant1.png"}, 0.6, "Alphabet_name_5_Name.wav"},
    {"Fish", {"fish1.png", "fish2.png"}, 0.6, "Alphabet_name_6_Name.mp3"},
    {"Goat", {"goat1.png", "goat2.png"}, 0.6, "Alphabet_name_7_Name.mp3"},
    {"Helicopter",
     {"Helicoter_1.png", "Helicoter_2.png", "Helicoter_3.png", "Helicoter_4.png", "Helicoter_5.png"},
     0.3,
     "Alphabet_name_8_Name.wav"},
    // The card teaches spelling, so its word is spelt right.
    {"Ice Cream",
     {"IceCream_1.png", "IceCream_2.png", "IceCream_3.png", "IceCream_4.png", "IceCream_3.png", "IceCream_2.png",
      "IceCream_1.png"},
     0.3,
     "Alphabet_name_9_Name.mp3"},
    {"Jet", {"jet1.png", "jet2.png", "jet3.png"}, 0.35, "Alphabet_name_10_Name.mp3"},
    {"Kite", {"Kite_1.png", "Kite_2.png", "Kite_3.png", "Kite_4.png"}, 0.2, "Alphabet_name_11_Name.mp3"},
    {"Lion", {"Animale_9.png"}, 0, "Alphabet_name_12_Name.mp3"},
    {"Monkey",
     {"monkey_1.png", "monkey_2.png", "monkey_3.png", "monkey_4.png", "monkey_5.png", "monkey_4.png", "monkey_3.png",
      "monkey_2.png"},
     0.15,
     "Alphabet_name_13_Name.wav"},
    {"Nose", {"nose.png"}, 0, "Alphabet_name_14_Name.mp3"},
    {"Orange",
     {"Orange_1.png", "Orange_2.png", "Orange_3.png", "Orange_2.png", "Orange_1.png"},
     0.3,
     "Alphabet_name_15_Name.wav"},
    {"Pencil", {"pencil1.png", "pencil2.png", "pencil3.png"}, 0.35, "Alphabet_name_16_Name.mp3"},
    {"Queen", {"queen1.png", "queen2.png"}, 0.35, "Alphabet_name_17_Name.mp3"},
    {"Rabbit", {"rabit1.png", "rabit2.png"}, 0.35, "Alphabet_name_18_Name.mp3"},
    {"Sun",
     {"sun2.png", "sun3.png", "sun4.png", "sun5.png", "sun6.png", "sun1.png"},
     0.25,
     "Alphabet_name_19_Name.mp3"},
    {"Truck", {"truck.png", "truck1.png", "truck2.png"}, 0.3, "Alphabet_name_20_Name.wav"},
    {"Umbrella", {"umb2.png", "umb1.png"}, 0.5, "Alphabet_name_21_Name.mp3"},
    {"Van", {"van1.png", "van2.png", "van3.png"}, 0.35, "Alphabet_name_22_Name.mp3"},
    {"Watermelon",
     {"WaterMelon_1.png", "WaterMelon_2.png", "WaterMelon_3.png", "WaterMelon_4.png", "WaterMelon_5.png",
      "WaterMelon_6.png", "WaterMelon_5.png", "WaterMelon_4.png", "WaterMelon_3.png", "WaterMelon_2.png"},
     0.3,
     "Alphabet_name_23_Name.wav"},
    {"X-ray", {"xray1.png", "xray2.png"}, 0.45, "Alphabet_name_24_Name.mp3"},
    {"Yo Yo", {"yoyo2.png", "yoyo1.png"}, 0.45, "Alphabet_name_25_Name.mp3"},
    {"Zebra", {"zebra1.png", "zebra2.png"}, 0.45, "Alphabet_name_26_Name.wav"},
}};

void Learn_Part1::setUp() {
    buildCard();
    Level_Index = 1;
    CallNextLevel();
    buildButtons();
    InterfaceJNI::BannerShow_Footer();
    // The flashcards always begin without music, and leave it off for the scenes after them.
    audio().pauseMusic();
    settings().set(soundOnSetting, false);
    settings().flush();
    SoundCheck();
}

void Learn_Part1::buildCard() {
    std::vector<std::string> later(backgrounds.begin(), backgrounds.end());
    later.emplace_back("BT_On_Music.png");
    preload(later);

    bgBack = addBackground("BG_1.png");
    bgFront = addBackground("BG_1.png");
    forLabel = add<Label>({"For", "Arial Bold.ttf", 90}, {.at = raw(550, 340), .scale = m, .color = forColour});
    wordLabel = add<Label>({"Apple", "Arial Bold.ttf", 110}, {.at = raw(wordX, 150), .scale = m, .color = wordColour});
    nextPageBtn = addPageButton(raw(1110, 320), {63, 80}, false, nextPageLabel);
    prevPageBtn = addPageButton(raw(26, 320), {60, 80}, true, prevPageLabel);
    cardPicture = add("AtoZ_Main_img1.png", {.at = raw(825, 375), .scale = m});
    capitalLetter = add("capital _A.png", {.at = raw(280, 475), .scale = m});
    smallLetter = add("small_A.png", {.at = raw(325, 230), .scale = m});
}

// A tab at the window's edge that names the letter it leads to.
Sprite* Learn_Part1::addPageButton(Vec2 point, Vec2 labelAt, bool flipped, Label*& label) {
    Sprite* button = add("BT.png", {.at = point, .scale = m, .flipped = flipped});
    label = button->add<Label>({"", "20THBOLD_0.TTF", 60}, {.at = labelAt});
    return button;
}

void Learn_Part1::buildButtons() {
    musicBtn = add("BT_Off_Music.png", {.at = raw(1091, 595), .scale = 0.9 * m});
    backBtn = add("BT_Back.png", {.at = raw(45, 595), .scale = 0.9 * m, .flipped = true});
}

// Card `Level_Index`: a new background, then the letters, "For", the picture and the word, in 2.15 s.
void Learn_Part1::CallNextLevel() {
    if (Level_Index == letterCount + 1) Level_Index = letterCount;
    turnBackground();
    for (Node* part : std::initializer_list<Node*>{capitalLetter, smallLetter, forLabel, cardPicture, wordLabel}) {
        part->setScale(0);
    }
    TouchEnable(false);
    // The card is complete after 1.3 + 0.5 + 0.35 = 2.15 s, and touches return 0.85 s later. A
    // page turned earlier would start new scalings on the letters and labels while the old ones
    // still ran, as showCard stops only the picture's actions.
    run(wait(3.0), touchOn());
    if (Level_Index >= 1 && Level_Index <= letterCount) {
        keepCardsAround(Level_Index);
        showCard(static_cast<char>('A' + Level_Index - 1), flashcards.at(Level_Index - 1));
    }
}

// The pictures of this card, then of the cards on either side, are fetched before a page can turn, in the 3 s that
// the page buttons wait; those of cards further off are let go, so that all 26 are never held at once.
void Learn_Part1::keepCardsAround(int card) {
    std::vector<std::string> files;
    for (const int k : {card, card + 1, card - 1}) {
        // At A the card before would be 0 and at Z the card after 27, so the two ends hold two
        // cards and the others three.
        if (k < 1 || k > letterCount) continue;
        const Flashcard& near = flashcards.at(k - 1);
        const char letter = static_cast<char>('A' + k - 1);
        // The entries past frameCount are null, and no std::string may be made from a null
        // pointer.
        files.insert(files.end(), near.frames.begin(), near.frames.begin() + near.frameCount());
        files.push_back(letterFile("capital _", letter));
        files.push_back(letterFile("small_", letter));
    }
    // The new list is fetched before the old one is dropped: going from B to C keeps the pictures
    // of B and C held throughout and lets go of A's. keepWithinBudget comes after that, when this
    // list no longer holds them.
    cardsAround = fetchAhead(files);
    services().textures.keepWithinBudget();
}

void Learn_Part1::turnBackground() {
    // setUp does not set this index, so the cycle goes on from wherever it stood. A value outside
    // 1 to 4 leaves both backgrounds as they are.
    const int k = DressUp_Index;
    if (k < 1 || k > 4) return;
    bgBack->setPicture(backgrounds.at(k - 1));
    // The entry before k - 1, wrapped round: k = 2 gives 0, BG_1.png over BG_2.png, and k = 1
    // gives 3, BG_4.png over BG_1.png.
    bgFront->setPicture(backgrounds.at((k + 2) % 4));
    for (Sprite* background : {bgBack, bgFront}) {
        // The last turn left the front background 400 lower and faded out, so place and opacity
        // are restored before it slides again.
        background->setPosition(windowCentre());
        background->setOpacity(255);
    }
    bgFront->run(together(moveTo(0.5, windowCentre() - Vec2{0, 400}), fadeOut(0.5)));
    DressUp_Index = k % 4 + 1;
}

void Learn_Part1::showCard(char letter, const Flashcard& card) {
    // Ends the endless loop of the card before, which would go on changing the picture's frames or
    // scale under the new card. It must come before the run calls below, or it would stop those
    // too.
    cardPicture->stopAllActions();
    wordLabel->setText(card.word);
    // For A this gives '@', and for Z the line below gives '[', but the button concerned is hidden
    // straight after.
    prevPageLabel->setText(std::string(1, static_cast<char>(letter - 1)));
    nextPageLabel->setText(std::string(1, static_cast<char>(letter + 1)));
    prevPageBtn->setVisible(letter != 'A');
    nextPageBtn->setVisible(letter != 'Z');

    cardPicture->setPicture(card.frames.front());
    capitalLetter->setPicture(letterFile("capital _", letter));
    smallLetter->setPicture(letterFile("small_", letter));
    if (card.squashes) {
        cardPicture->run(forever(scaleTo(0.5, {m, 0.8 * m}), scaleTo(0.5, {0.8 * m, m}), scaleTo(0.5, m), wait(0.25)));
    } else if (card.frameCount() > 1) {
        cardPicture->run(
            forever(animate(card.perFrame, {card.frames.begin(), card.frames.begin() + card.frameCount()})));
    }

    const std::string letterSound(1, static_cast<char>(letter - 'A' + 'a'));
    capitalLetter->run(scaleTo(0.35, m), sound(letterSound + ".mp3"));
    smallLetter->run(scaleTo(0.35, m));
    forLabel->run(wait(0.5), scaleTo(0.35, m), sound("Four.wav"));
    const Vec2 place = raw(825, 375);
    cardPicture->run(wait(1.3), together(scaleTo(0.35, m), jumpTo(0.5, place, 130)), jumpTo(0.35, place, 30),
                     sound(card.nameVoice));
    // wordScale measures the label as it stands, so the setText above must have run first.
    wordLabel->run(wait(1.3), scaleTo(0.35, wordScale()));
}

// A long word is made smaller, so that it ends short of the window's edge.
float Learn_Part1::wordScale() const {
    // The room from the word's centre to the edge, less the margin; the word may take twice that.
    // With designScaleX and m both 1 it is 1136 - 805 - 24 = 307, so a word 700 wide is scaled to
    // 614 / 700, about 0.88.
    const double room = (1136 - wordX) * designScaleX - wordMargin * m;
    const double width = wordLabel->size().width;
    return width * m <= 2 * room ? m : static_cast<float>(2 * room / width);
}

void Learn_Part1::TouchOnSprite() {
    if (touched(backBtn)) {
        // Stopped before press, which plays a sound of its own that would otherwise be cut off.
        audio().stopAllEffects();
        press(backBtn);
        InterfaceJNI::IntertialCall();
        SceneManager::OnStudyLevelScreen();
    } else if (touched(musicBtn)) {
        switchMusic();
    } else if (touched(cardPicture)) {
        return;  // the picture lies over the page buttons in a narrow window, and turns no page
    } else if (touchedVisible(nextPageBtn) || touchedVisible(prevPageBtn)) {
        CallSound("next.mp3");
        // The next button is asked first, so it wins should both be touched. The clamp keeps the
        // number within the table.
        Level_Index = std::clamp(Level_Index + (touchedVisible(nextPageBtn) ? 1 : -1), 1, letterCount);
        CallNextLevel();
    }
}

void Learn_Part1::switchMusic() {
    audio().stopAllEffects();
    const bool on = !settings().getBool(soundOnSetting);
    settings().set(soundOnSetting, on);
    settings().flush();
    if (on) {
        audio().playMusic(mainTune);
        // setUp has paused the music, and playMusic alone may leave a paused tune silent, so it is
        // resumed if nothing is heard yet.
        if (!audio().isMusicPlaying()) audio().resumeMusic();
    } else {
        audio().pauseMusic();
    }
    SoundCheck();
    press(musicBtn);
}

void Learn_Part1::press(Node* button) {
    // Ends at 0.9 * m, the scale that buildButtons gives both buttons. A button with another
    // resting scale would keep the wrong size after a press.
    button->run(scaleTo(0.15, 0.8 * m), scaleTo(0.15, 0.9 * m));
    CallSound(buttonSoundHere);
}

}  // namespace kiboo
