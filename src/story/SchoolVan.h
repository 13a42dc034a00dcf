#pragma once

#include <array>
#include <optional>

#include "common/SchoolGirl.h"
#include "story/StoryScene.h"

namespace kiboo {

/// The school van: she gets in at the roadside, the street rolls past from home to school, and she gets out there.
class SchoolVan final : public StoryScene {
public:
    SchoolVan() : StoryScene(storyFrame<SchoolVan>) {}

    enum Step { Board = 1, GetOut = 5 };

private:
    void build() override;
    void buildVan();
    void InstructionCallAfter() override;
    void touchOnTask() override;

    /// Her head, hair and waving hand, while she waits and at school.
    void fidget() const;
    void ShowInVan();
    void BusRuning();
    void BusStop();
    void HandMoveCall();
    void StopBabyAnim();

    Sprite* roadBg = nullptr;
    EffectId drive = 0;
    HintHand hintHand;
    Sprite* vanBody = nullptr;
    Sprite* vanFront = nullptr;
    std::array<Sprite*, 4> vanWheels{};
    std::array<Sprite*, 4> vanKids{};
    Sprite* babyInVan = nullptr;
    Sprite* dropZone = nullptr;
    std::optional<SchoolGirl> girl;
};

}  // namespace kiboo
