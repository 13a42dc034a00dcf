#pragma once

#include <optional>
#include <span>
#include <vector>

#include "common/HintHand.h"
#include "common/SceneTemplate.h"
#include "engine/StampBatch.h"
#include "tracing/TraceTables.h"
#include "tracing/WordCard.h"

namespace kiboo {

/// What the three tracing lessons share. The child picks a crayon, puts a finger on the glyph's start and follows its
/// line; each move lays a dab of paint and may pass one of the invisible checkpoints. When every checkpoint is passed
/// the glyph fills with the crayon's colour and its word card opens. Each lesson says how it looks and what its glyphs
/// are; it also answers taps on its own strip, arrows and back button.
class TraceLesson : public SceneTemplate {
public:
    /// In what the lessons differ.
    struct Traits {
        int* index;        ///< the game index of the glyph shown
        void (*reload)();  ///< builds the lesson anew for the glyph of `index`
        bool homeAsksInterstitial;
        const char* background;
        const char* header;
        const char* fill;
        const char* firstTrace;  ///< the stencil and guide of the first glyph, until the glyph's own are given
        const char* firstGuide;
        const char* hand;
        Vec2 handTip;  ///< from the hand's centre to its fingertip, in design units; zero puts the centre on the point
        int checkpointCount;
        double checkpointScale;
        /// The stencil's scale for the paint area, which reaches within half a probe of every edge of the stroke.
        double traceAreaScale;
        double guideDrop;  ///< design units by which the guide lies below the stencil
        double swatchScale;
        double swatchTop;  ///< y of the first row of swatches
        Vec2 probeStart;   ///< plainly scaled
    };

protected:
    /// A run of checkpoints, first to last, of which one move passes one at most.
    struct Run {
        int first;
        int last;
    };
    /// What the lesson traces now.
    struct Glyph {
        std::string trace;
        std::string dotted;
        std::span<const Vec2> points;  ///< checkpoints 1 to K, design points of the trace area
        std::vector<Run> runs;
        std::vector<HandStep> demonstration;
    };
    struct Checkpoint {
        Sprite* sprite;
        bool passed = false;
        bool marked = false;  ///< its stroke has been rewarded
    };

    explicit TraceLesson(const Traits& traits);

    /// Where a design point of the trace area lies in the window.
    virtual Vec2 onGlyph(Vec2 point) const { return GetPositionMinLetter(point); }
    /// Where a design point of the word card lies in the window.
    virtual Vec2 onCard(Vec2 point) const { return onGlyph(point); }
    /// The trace-area mapping of the letter and number lessons. Only the capitals have a rule for tablets: they stand
    /// higher, and further in.
    Vec2 GetPositionMinLetter(Vec2 point, bool tabletRule = false) const;
    /// How far in the capitals stand on a tablet: 160 pixels, or more where their card would reach the crayons.
    double tabletShiftIn(double d) const;

    // Set-up, in the order of the scene.

    /// The room, the lesson's strip, the trace, the swatches, the probe and the glyph of the index.
    void setUp() override;
    void buildRoom();
    /// The strip of glyphs along the top, that a tap turns to.
    virtual void buildStrip() = 0;
    void buildTrace();
    void buildSwatches();
    void buildProbe();
    /// Shows the glyph, places its checkpoints and starts the hand; without a glyph only clears the trace.
    void CallNextLevel(const std::optional<Glyph>& glyph);
    /// Shows the glyph of the index, as the lesson's table has it.
    virtual void CallNextLevel() = 0;
    /// Has what the card and the fill will show decoded now.
    void preloadReward(std::vector<std::string> files);
    /// Moves an arrow out from under the glyph's card, where the window's shape puts it there, by the least that
    /// leaves it clear of the other controls.
    void clearOfCard(Sprite* arrow, const std::vector<const Node*>& others) const;

    // Touches.

    void onTouchBegan(const Touch& touch) override;
    /// The moves and the lift of the finger that traces.
    void onGestureMoved(const Touch& touch) override;
    void onGestureEnded(const Touch& touch) override;
    /// Arms the trace when the touch landed on checkpoint 1.
    bool armed();
    /// An arrow dips, and the lesson turns to another glyph.
    void pressArrow(Sprite* arrow, int glyph);
    /// Taps on the strip of glyphs along the top.
    template <class Labels>
    bool tappedStrip(const Labels& labels) {
        for (size_t k = 0; k < labels.size(); ++k) {
            if (!touched(labels[k])) continue;
            *traits.index = static_cast<int>(k) + 1;
            traits.reload();
            return true;
        }
        return false;
    }
    /// Taps on the swatches; `speaks` names the colour.
    bool tappedSwatch(bool speaks);
    /// The lesson's reward for a finished stroke, at a lift. Returns whether the glyph may be finished at this lift.
    virtual bool strokeLogic() { return true; }
    bool allPassed() const;
    int passedCount() const;

    // The hand.

    /// Runs a path for ever on the hand.
    void runHandPath(std::span<const HandStep> path);

    // The reward.

    /// Fills the glyph in the crayon's colour.
    void showFill();
    /// Cheers and opens the card.
    virtual void FillColortoAll() = 0;
    void AlertScreen();
    virtual WordCard::Content cardContent() const = 0;

    int cardShown = 0;
    int traceArmed = 0;
    /// Set at the lift that finishes the glyph: nothing traces after it.
    bool traceDone = false;

    Sprite* background = nullptr;
    Sprite* headerPanel = nullptr;
    Sprite* traceArea = nullptr;
    Sprite* traceGuide = nullptr;
    StampBatch* dabs = nullptr;
    Sprite* traceFill = nullptr;
    Sprite* traceOutline = nullptr;
    HintHand hintHand;
    std::vector<Checkpoint> checkpoints;
    std::array<Sprite*, 10> swatches{};
    Sprite* probe = nullptr;
    Sprite* backBtn = nullptr;
    std::optional<WordCard> card;

    const Traits& traits;
    int K = 0;
    std::vector<Run> runs;

private:
    void traceAt(Vec2 point);
    Vec2 handAt(Vec2 fingertip) const { return fingertip + traits.handTip * -m; }
};

}  // namespace kiboo
