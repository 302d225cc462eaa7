#pragma once
// The block puzzle's stored values (int32 each in the preferences store).

#include "core/pref_keys.h"
#include "platform/storage/player_prefs.h"

namespace SGameBlockPuzzle {

class PlayerPrefManager {
 public:
  static constexpr const char* kBestScore = PrefKeys::kBestScore;
  static constexpr const char* kSound = PrefKeys::kSoundKey;
  // Shared with the physics game: both count their game overs into it.
  static constexpr const char* kPlayTimes = PrefKeys::kPlayTimes;
  static constexpr const char* kIsRated = PrefKeys::kIsRated;
  static constexpr const char* kIsFirstTimePlay = PrefKeys::kIsFirstTimePlay;

  static int GetBestScore() { return PlayerPrefs::GetInt(kBestScore, 0); }
  // Writes only a higher score.
  static void SetBestScore(int score) {
    if (score > GetBestScore()) PlayerPrefs::SetInt(kBestScore, score);
  }
  static bool IsSoundOn() { return PlayerPrefs::GetInt(kSound, 1) > 0; }
  static void SetSound(bool on) { PlayerPrefs::SetInt(kSound, on ? 1 : 0); }
  static int GetPlayTimes() { return PlayerPrefs::GetInt(kPlayTimes, 0); }
  static void AddPlayTimes() { PlayerPrefs::SetInt(kPlayTimes, GetPlayTimes() + 1); }
  static bool IsRated() { return PlayerPrefs::GetInt(kIsRated, 0) > 0; }
  static void SetRated() { PlayerPrefs::SetInt(kIsRated, 1); }
  static bool IsFirstTimePlay() { return PlayerPrefs::GetInt(kIsFirstTimePlay, 1) > 0; }
  static void SetFirstTimePlayDone() { PlayerPrefs::SetInt(kIsFirstTimePlay, 0); }
};

}  // namespace SGameBlockPuzzle
