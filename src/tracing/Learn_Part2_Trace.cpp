/*
 * Runs the tracing lesson for the numbers 1 to 20, chosen by Tool_Index_number. Setting up builds
 * the strip and calls CallNextLevel, which turns the number's table entry into checkpoints, runs
 * and a hand demonstration for the base class. Once the number is finished the base class calls
 * FillColortoAll, which ends in AlertScreen, and that asks cardContent for the card.
 */
#include "tracing/Learn_Part2_Trace.h"

#include "common/GameIndices.h"
#include "tracing/Numbers.h"

namespace kiboo {
namespace {

constexpr TraceLesson::Traits numberTraits{
    .index = &Tool_Index_number,
    .reload = SceneManager::OnLearn_Part2_Trace,
    .homeAsksInterstitial = true,
    .background = "BG1.png",
    .header = "Penel.png",
    .fill = "Trace_BG.png",
    .firstTrace = "Trace_1.png",
    .firstGuide = "Doted_1.png",
    .hand = "TraceHand.png",
    .handTip = {},
    .checkpointCount = 45,
    .checkpointScale = 2,
    .traceAreaScale = 0.75,
    .guideDrop = 0,
    .swatchScale = 0.95,
    .swatchTop = 520,
    .probeStart = {1070, 120},
};

// Bounds the index, sizes the strip and marks the last card. numberLabels has 20 places, so a
// larger count would make at() throw in buildStrip.
constexpr int numberCount = 20;
constexpr const char* stars = "Tool_Completion_Particle.plist";

const Number* currentNumber() {
    if (Tool_Index_number < 1 || Tool_Index_number > numberCount) return nullptr;
    return &numbers.at(Tool_Index_number - 1);
}

// The hand glides to the first checkpoint unseen, shows, and goes on over the rest.
std::vector<HandStep> demonstrationOf(const Number& number) {
    if (!number.ownPath.empty()) return {number.ownPath.begin(), number.ownPath.end()};
    std::vector<HandStep> path;
    for (const HandLeg& leg : number.path) {
        for (int k = leg.first; k <= leg.last; ++k) {
            path.push_back(glideTo(leg.each, k));
            // The size is 1 only after the very first glide, so legs 1-2 and 3-4 give glide 1,
            // appear, glide 2, glide 3, glide 4.
            if (path.size() == 1) path.push_back(appear());
        }
    }
    return path;
}

}  // namespace

Learn_Part2_Trace::Learn_Part2_Trace() : TraceLesson(numberTraits) {}

void Learn_Part2_Trace::setUp() {
    TraceLesson::setUp();
    InterfaceJNI::BannerHide();
    backBtn = addBackButton(raw(45, 530), 0, 0.9);
}

void Learn_Part2_Trace::buildStrip() {
    // The strip follows the number across a wide window; on a taller one it keeps to the top of the window.
    const bool taller = designScaleX < designScaleY;
    for (int k = 1; k <= numberCount; ++k) {
        // Two-digit numbers take wider steps: 10 stands at 28 + 43 * 9 = 415, 11 at 483 and 20 at
        // 483 + 68 * 9 = 1095.
        const Vec2 at{k <= 10 ? 28 + 43 * (k - 1) : 483 + 68 * (k - 11), 612};
        numberLabels.at(k - 1) =
            add<Label>({std::to_string(k), "Arial Bold.ttf", 47}, {.at = taller ? raw(at) : onGlyph(at), .scale = m});
    }
}

void Learn_Part2_Trace::CallNextLevel() {
    const Number* number = currentNumber();
    // This override hides the base overload, so the qualified name is needed. Without a number K
    // stays 0 and nothing can be traced.
    if (!number) return TraceLesson::CallNextLevel(std::nullopt);
    const std::string name = std::to_string(Tool_Index_number);
    std::vector<Run> runs;
    // A touch point passes at most one checkpoint in each run, so runs 1-6 and 7-12 let it pass
    // one from each half, where a single run 1-12 would stop at the first it meets.
    for (const auto& [first, last] : number->runs) runs.push_back({first, last});
    TraceLesson::CallNextLevel(Glyph{.trace = "Trace_" + name + ".png",
                                     .dotted = "Doted_" + name + ".png",
                                     .points = number->points,
                                     .runs = runs,
                                     .demonstration = demonstrationOf(*number)});
    preloadReward({stars});
}

void Learn_Part2_Trace::TouchOnSprite() {
    if (armed()) return;
    if (touchedVisible(backBtn)) {
        backBtn->run(scaleTo(0.15, 0.8 * m), scaleTo(0.15, 0.9 * m));
        CallSound(buttonSound);
        SceneManager::OnStudyLevelScreen();
        InterfaceJNI::IntertialCall();
        return;
    }
    if (!tappedSwatch(true)) tappedStrip(numberLabels);
}

// The fill and a cheer; after a moment stars at the four corners and the middle, all at once; then the card.
void Learn_Part2_Trace::FillColortoAll() {
    showFill();
    // traceDone is already set, so strokes made during the cheer paint nothing; the card waits at
    // least 0.6 + 2.0 = 2.6 seconds.
    run(sound("cheer_star.mp3"), wait(0.6),
        together(burst(onGlyph({392, 492}), stars), burst(onGlyph({735, 180}), stars), sound("shine_sound_1.mp3"),
                 burst(onGlyph({735, 492}), stars), burst(onGlyph({392, 180}), stars),
                 burst(onGlyph({568, 320}), stars)),
        wait(2.0), call(&Learn_Part2_Trace::AlertScreen));
}

WordCard::Content Learn_Part2_Trace::cardContent() const {
    const NumberCard& card = currentNumber()->card;
    return {.big = {card.digits, "20THBOLD_0.TTF", 270, {215, 310}},
            .small = {card.word, "20THBOLD_0.TTF", 80, {223, 175}},
            .voices = {{0.8, card.sound}, {2.0, card.voice}},
            .isLast = Tool_Index_number == numberCount};
}

}  // namespace kiboo
