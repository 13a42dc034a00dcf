#pragma once

#include <optional>
#include <vector>

#include "common/SceneTemplate.h"
#include "engine/Label.h"

namespace kiboo {

/// The reward of a finished glyph: a card that pops up over the lesson with the glyph, a word or a picture, their
/// voices, and the Home, Replay and Next buttons.
class WordCard {
public:
    struct Words {
        std::string words;
        const char* font;
        float size;
        Vec2 at;  ///< in the card's own units
        double scale = 1;
    };
    struct Voice {
        Seconds at;  ///< after the card opens
        std::string file;
    };
    struct Content {
        Words big;
        Words small;
        const char* picture = nullptr;  ///< none on a number's card
        double pictureScale = 0.8;
        /// The last one gives the child the buttons.
        std::vector<Voice> voices;
        bool isLast = false;          ///< no Next: the lesson has nothing after this glyph
        bool spreadsButtons = false;  ///< without Next, Home and Replay stand further apart
    };
    enum class Button : uint8_t { None, Home, Replay, Next };

    static constexpr const char* panelPicture = "BG_Alert.png";
    /// What a lesson preloads for its card.
    static constexpr std::array<const char*, 6> pictures{"BG_CompleteQuestion.png", panelPicture,  "BT_Home.png",
                                                         "BT_Refresh.png",          "BT_Next.png", "comp_star.plist"};

    /// Where the card stands and where its two star bursts sparkle as it grows, in the window.
    struct Place {
        Vec2 centre;
        std::array<Vec2, 2> stars;
    };

    /// Opens it at once over the scene, with input off until its last voice. `tint` colours its words.
    WordCard(SceneTemplate& scene, const Place& place, std::optional<Color> tint, const Content& content);

    /// The button under a point of the window, pressed.
    Button press(Vec2 point) const;

    Sprite* cardDimmer;
    Sprite* cardPanel;
    Label* cardBig;
    Label* cardSmall;
    Sprite* cardPicture = nullptr;
    Sprite* cardHomeBtn;
    Sprite* cardReplayBtn;
    Sprite* cardNextBtn;
};

}  // namespace kiboo
