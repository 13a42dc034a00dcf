#pragma once

#include "story/Rub.h"

/// How each rub of the story steps its overlays, one table for every scene and for the tests that play them.
namespace kiboo::rubs {

/// Foam that builds on the teeth and the tongue: a reward once it reads 240, and full at once after that.
inline constexpr RubRule brushing{.stepBy = 7,
                                  .capAt = 240,
                                  .rewardAt = 240,
                                  .capEndsEvent = false,
                                  .soundsWhileHeld = false,
                                  .loop = "Mask.mp3",
                                  .praises = false};
/// Soap bubbles that gather on the face, slowly; the water sounds while the shower is held.
inline constexpr RubRule showering{.stepBy = 1,
                                   .capAt = 245,
                                   .rewardAt = 244,
                                   .capEndsEvent = false,
                                   .soundsWhileHeld = true,
                                   .loop = "Shower.mp3",
                                   .praises = true};
/// The towel wipes them off the face again.
inline constexpr RubRule drying{.stepBy = -1,
                                .capAt = 1,
                                .rewardAt = 1,
                                .capEndsEvent = true,
                                .soundsWhileHeld = false,
                                .loop = "Mask.mp3",
                                .praises = true};
/// Foam of a bath tool on her body: a reward on the 81st move, and full at once on the 83rd.
inline constexpr RubRule bathFoam{.stepBy = 3,
                                  .capAt = 245,
                                  .rewardAt = 243,
                                  .capEndsEvent = false,
                                  .soundsWhileHeld = false,
                                  .loop = "Mask.mp3",
                                  .praises = false};
/// The towel in the drying corner, a zone at a time.
inline constexpr RubRule bathTowel{.stepBy = -10,
                                   .capAt = 10,
                                   .rewardAt = 10,
                                   .capEndsEvent = true,
                                   .soundsWhileHeld = false,
                                   .loop = "Mask.mp3",
                                   .praises = false};

}  // namespace kiboo::rubs
