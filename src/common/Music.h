#pragma once

namespace kiboo {

inline constexpr const char* mainTune = "MainSound.mp3";
/// The key of the stored music switch.
inline constexpr const char* soundOnSetting = "SoundOn";

}  // namespace kiboo
