#pragma once
// Icons drawn by code (white on transparent, so an image's colour tints them), registered as
// sprites by name.

namespace icons {

inline constexpr const char* kSoundOn = "icon/sound_on";
inline constexpr const char* kSoundOff = "icon/sound_off";

void Register();

}  // namespace icons
