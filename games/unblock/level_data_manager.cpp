/*
 * Holds a map from level index to record and mirrors it as JSON text in the preferences. Awake
 * loads the map, and SaveLevel rewrites the whole text on each change. An entry's presence is
 * itself the unlock mark: one without stars or record means open but not completed, and level 0 is
 * open without any entry.
 */
#include "games/unblock/level_data_manager.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "games/unblock/game_manager.h"
#include "platform/engine/log.h"
#include "platform/storage/player_prefs.h"

namespace Game_UnblockSlide {

namespace {

bool ParseIndex(const std::string& text, int* out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *out);
  // The number must use up the whole text, so "12a" fails although from_chars reads 12 from it;
  // "-1" fails the sign test.
  return ec == std::errc() && end == text.data() + text.size() && *out >= 0;
}

int IntMember(const nlohmann::json& object, const char* key, int fallback) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_number_integer()) return fallback;
  const auto value = it->get<long long>();
  // The value is read as 64 bits so that this test can see what does not fit an int: 3000000000
  // gives the fallback, not a wrapped number.
  if (value < INT32_MIN || value > INT32_MAX) return fallback;
  return static_cast<int>(value);
}

}  // namespace

void UnBlock_LevelDataManager::Awake() {
  Load();
}

void UnBlock_LevelDataManager::Load() {
  LevelDataGroup.clear();
  const std::string text = PlayerPrefs::GetString(LevelSaveKey, PrefKeys::kLevelDataDefault);
  if (text.empty()) return;
  if (!Parse(text, &LevelDataGroup)) {
    // Keep the text where the next save cannot overwrite it, so it can still be recovered.
    Log::Error(
        "UnBlock_LevelDataManager: stored \"LevelData\" is not readable; starting from "
        "no progress (a copy is kept under \"" +
        std::string(kUnreadableCopyKey) + "\")");
    PlayerPrefs::SetString(kUnreadableCopyKey, text);
    LevelDataGroup.clear();
  }
}

bool UnBlock_LevelDataManager::Parse(const std::string& text, std::map<int, LevelData>* group) {
  // The false argument turns exceptions off; broken text gives a discarded value, which the
  // is_object test rejects.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) return false;
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    int index = 0;
    if (!ParseIndex(it.key(), &index) || !it.value().is_object()) {
      Log::Error("UnBlock_LevelDataManager: skipping stored entry \"" + it.key() + "\"");
      continue;
    }
    LevelData data;
    data.totalStars = IntMember(it.value(), "totalStars", 0);
    data.recordMove = IntMember(it.value(), "recordMove", LevelData::kNoRecord);
    (*group)[index] = data;
  }
  return true;
}

std::string UnBlock_LevelDataManager::Serialize(const std::map<int, LevelData>& group) {
  // The ordered type keeps the map's numeric order, with "2" before "10"; the plain json type
  // would sort the keys as text.
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  for (const auto& [index, data] : group) {
    nlohmann::ordered_json entry = nlohmann::ordered_json::object();
    entry["totalStars"] = data.totalStars;
    entry["recordMove"] = data.recordMove;
    doc[std::to_string(index)] = std::move(entry);
  }
  return doc.dump();
}

LevelData UnBlock_LevelDataManager::GetLevelData(int index) const {
  auto it = LevelDataGroup.find(index);
  return it == LevelDataGroup.end() ? LevelData{} : it->second;
}

bool UnBlock_LevelDataManager::IsLevelUnlocked(int index) const {
  // Uses count because operator[] would add an entry and so unlock the level.
  return index == 0 || LevelDataGroup.count(index) > 0;
}

void UnBlock_LevelDataManager::UnlockLevel(int index) {
  if (index < 0 || IsLevelUnlocked(index)) return;
  UnBlock_GameManager* manager = UnBlock_GameManager::Instance();
  // Finishing the last level ends here: with 10 levels, index 10 gets no entry.
  if (!manager || index >= manager->GetTotalLevels()) return;
  SaveLevel(index, LevelData{});
}

void UnBlock_LevelDataManager::SaveLevel(int index, const LevelData& data) {
  LevelDataGroup[index] = data;
  PlayerPrefs::SetString(LevelSaveKey, Serialize(LevelDataGroup));
}

int UnBlock_LevelDataManager::GetCalculatedStars(int move, int bestMove) {
  // With bestMove 10, up to 13 moves give 3 stars, 14 to 16 give 2, and 17 or more give 1.
  if (move <= bestMove + 3) return 3;
  if (move <= bestMove + 6) return 2;
  return 1;
}

void UnBlock_LevelDataManager::SaveLevelData(const OnGameEnding& record) {
  LevelData r = GetLevelData(record.currentLevelIndex);
  // kNoRecord is the largest int, so a first completion with any lower count becomes the record.
  if (record.move < r.recordMove) r.recordMove = record.move;
  r.totalStars = GetCalculatedStars(record.move, record.hintCount);
  SaveLevel(record.currentLevelIndex, r);
  UnlockLevel(record.currentLevelIndex + 1);
}

}  // namespace Game_UnblockSlide
