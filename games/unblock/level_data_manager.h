#pragma once
// The player's unblock progress per level, kept in the preferences store under "LevelData".

#include <map>
#include <string>

#include "core/pref_keys.h"
#include "core/singleton.h"
#include "games/unblock/events.h"

namespace Game_UnblockSlide {

struct LevelData {
  static constexpr int kNoRecord = 2147483647;
  int totalStars = 0;          // stars of the latest completion
  int recordMove = kNoRecord;  // fewest moves of any completion
};

class UnBlock_LevelDataManager : public SingletonMono<UnBlock_LevelDataManager> {
 public:
  static constexpr const char* LevelSaveKey = PrefKeys::kLevelData;
  // Where unreadable progress text is set aside before it would be overwritten.
  static constexpr const char* kUnreadableCopyKey = "LevelData_unreadable";

  std::map<int, LevelData> LevelDataGroup;

  // The stored record, or a fresh one (not added to the map).
  LevelData GetLevelData(int index) const;
  bool IsLevelUnlocked(int index) const;
  void UnlockLevel(int index);
  // Puts the record in the map and writes the whole map at once.
  void SaveLevel(int index, const LevelData& data);
  // Applies a completed level: record kept, stars replaced, next level unlocked.
  void SaveLevelData(const OnGameEnding& record);
  static int GetCalculatedStars(int move, int bestMove);

  // Reads the stored map again.
  void Load();
  // The map as stored: {"0":{"totalStars":3,"recordMove":14},...}, no white space.
  static std::string Serialize(const std::map<int, LevelData>& group);
  // False when the text is not a JSON object; entries that are not records are skipped.
  static bool Parse(const std::string& text, std::map<int, LevelData>* group);

 protected:
  void Awake() override;
};

}  // namespace Game_UnblockSlide
