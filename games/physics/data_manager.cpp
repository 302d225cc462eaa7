#include "games/physics/data_manager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <thread>

#include "games/physics/data_encryption.h"
#include "games/physics/game_level_manager.h"
#include "games/physics/global_configs.h"
#include "platform/engine/log.h"
#include "platform/storage/player_prefs.h"

namespace GameBrainPhysics {

namespace {

std::string SavePath() {
  return BrainPhysics_GlobalConfigs::GameDataSavePath();
}
std::string SaveFileName() {
  return BrainPhysics_GlobalConfigs::GameDataSaveName;
}

// 0 when the file opens for reading, else why not.
int OpenError(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  ::close(fd);
  return 0;
}

bool Exists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

// Renames `path` to a name of its own beside it (the time, then a counter when that is
// taken); an earlier copy is never replaced.
bool MoveAside(const std::string& path, std::string* aside) {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  const std::string base = path + BrainPhysics_DataManager::kUnreadableTag + stamp;
  for (int n = 1; n < 1000; ++n) {
    *aside = n == 1 ? base : base + "-" + std::to_string(n);
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside->c_str(), RENAME_NOREPLACE) == 0)
      return true;
    if (errno == EEXIST) continue;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // a file system without no-replace renames: look first
    if (Exists(*aside)) continue;
    return std::rename(path.c_str(), aside->c_str()) == 0;
  }
  errno = EEXIST;
  return false;
}

// The one save running beside the frames, with the error it met.
struct PendingSave {
  std::thread thread;
  std::string error;
  ~PendingSave() {
    if (thread.joinable()) thread.join();
  }
};

PendingSave& Pending() {
  static PendingSave pending;
  return pending;
}

}  // namespace

void BrainPhysics_DataManager::FinishSaving() {
  PendingSave& pending = Pending();
  if (!pending.thread.joinable()) return;
  pending.thread.join();
  // logged here, on the caller's thread, as a save made in place logs it
  if (!pending.error.empty()) Log::Error("Error when write to binary file: " + pending.error);
  pending.error.clear();
}

void BrainPhysics_DataManager::SaveAfterLoading() {
  FinishSaving();
  PendingSave& pending = Pending();
  try {
    pending.thread = std::thread(
        [graph = gameData_.ToNrbf(), path = SavePath() + SaveFileName(), &pending] {
          BrainPhysics_DataEncryption::WriteGraph(path, graph, false, &pending.error);
        });
  } catch (const std::system_error&) {
    SaveGameData();  // no thread to be had: saved in place, as before
  }
}

BrainPhysics_DataManager::Catalogue BrainPhysics_DataManager::CurrentCatalogue() const {
  const BrainPhysics_GameLevelManager* levels = BrainPhysics_GameLevelManager::Instance();
  if (!levels) {
    Log::Error("BrainPhysics_DataManager: no level manager in the scene; no levels known");
    return {};
  }
  Catalogue catalogue;
  catalogue.levels = std::max(levels->TotalLevels, 0);
  catalogue.perPage = levels->LevelItemsPerPage;
  catalogue.pages = levels->TotalPages();
  return catalogue;
}

void BrainPhysics_DataManager::LoadGameData() {
  FinishSaving();
  progressFileHeld_ = false;
  std::string path = SavePath() + SaveFileName();
  int openError = 0;
  for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
    openError = OpenError(path);
    if (openError == 0 || openError == ENOENT) break;
  }
  if (openError == ENOENT) {
    Log::Info("No progress file yet: a fresh record is made at " + path);
    InitGameData();
    SaveAfterLoading();
    return;
  }
  if (openError != 0) {
    // Permissions, too many open files: the player's progress may be fine. Play on a fresh
    // record in memory and leave the file alone; the next start of the screen tries again.
    Log::Error("Cannot open the progress file " + path + ": " + std::strerror(openError) +
               "; it is left as it is and nothing is saved over it");
    HoldProgressFile();
    return;
  }
  std::optional<GameData> loaded =
      BrainPhysics_DataEncryption::LoadFile<GameData>(SavePath(), SaveFileName());
  if (loaded) {
    gameData_ = std::move(*loaded);
    CheckNewLevel();
    SaveAfterLoading();
    return;
  }
  // A file we cannot decode may still be a player's progress (from a newer writer, or
  // damaged): keep it aside, every such copy under its own name, before the fresh record
  // takes its place.
  std::string aside;
  if (!MoveAside(path, &aside)) {
    const int why = errno;
    Log::Error("Cannot keep the unreadable progress file " + path + " aside: " +
               std::strerror(why) + "; nothing is saved over it");
    HoldProgressFile();
    return;
  }
  Log::Info("Kept the unreadable progress file as " + aside);
  InitGameData();
  SaveAfterLoading();
}

void BrainPhysics_DataManager::HoldProgressFile() {
  InitGameData();
  progressFileHeld_ = true;
}

bool BrainPhysics_DataManager::SaveGameData() {
  if (progressFileHeld_) {
    Log::Error("Progress not saved: the progress file could not be read at start and is kept "
               "as it is");
    return false;
  }
  FinishSaving();
  return BrainPhysics_DataEncryption::SaveFile(SavePath(), SaveFileName(), gameData_, false);
}

std::vector<std::string> BrainPhysics_DataManager::UnreadableCopies() {
  std::vector<std::string> copies;
  std::error_code error;
  const std::string prefix = std::string(SaveFileName()) + kUnreadableTag;
  for (const auto& entry : std::filesystem::directory_iterator(SavePath(), error)) {
    if (entry.path().filename().string().starts_with(prefix))
      copies.push_back(entry.path().string());
  }
  std::sort(copies.begin(), copies.end());
  return copies;
}

void BrainPhysics_DataManager::CheckNewLevel() {
  Catalogue catalogue = CurrentCatalogue();
  auto& items = gameData_.levelItems;
  while (items.size() < static_cast<size_t>(catalogue.levels)) {
    items.push_back(GetEmptyLevelItem(static_cast<int>(items.size())));
  }
  auto& pages = gameData_.levelPages;
  while (pages.size() < static_cast<size_t>(catalogue.pages)) {
    pages.push_back(GetEmptyLevelPage(static_cast<int>(pages.size())));
  }
}

void BrainPhysics_DataManager::InitGameData() {
  Catalogue catalogue = CurrentCatalogue();
  gameData_ = GameData{};
  gameData_.levelItems = GetEmptyLevelItems(catalogue.levels);
  gameData_.levelPages = GetEmptyLevelPages(catalogue.pages);
}

LevelItem BrainPhysics_DataManager::GetEmptyLevelItem(int index) const {
  LevelItem item;
  item.Index = index;
  item.SetStars(0);
  return item;
}

std::vector<LevelItem> BrainPhysics_DataManager::GetEmptyLevelItems(int total) const {
  std::vector<LevelItem> items;
  for (int i = 0; i < total; ++i) items.push_back(GetEmptyLevelItem(i));
  return items;
}

LevelPage BrainPhysics_DataManager::GetEmptyLevelPage(int page) const {
  LevelPage levelPage;
  levelPage.IsUnlocked = false;
  levelPage.RequireStars = GetTotalStarsFromLastPages(page);
  return levelPage;
}

std::vector<LevelPage> BrainPhysics_DataManager::GetEmptyLevelPages(int total) const {
  std::vector<LevelPage> pages;
  for (int i = 0; i < total; ++i) pages.push_back(GetEmptyLevelPage(i));
  if (!pages.empty()) {
    pages[0].IsUnlocked = true;
    pages[0].RequireStars = 0;
  }
  return pages;
}

int BrainPhysics_DataManager::GetTotalStarsFromLastPages(int page) const {
  if (page <= 0) return 0;
  int perPage = CurrentCatalogue().perPage;
  // The star count is an integer product first, then widened to float as the game did;
  // 64 bits keep it from overflowing.
  auto stars = static_cast<float>(int64_t{page} * perPage * 3);
  float required = BrainPhysics_GlobalConfigs::RequireStarPercentage * stars;
  // Default rounding mode: nearest, ties to even.
  float rounded = std::nearbyint(required);
  if (rounded >= 2147483648.0f) return INT32_MAX;
  if (rounded <= -2147483648.0f) return INT32_MIN;
  return static_cast<int>(rounded);
}

void BrainPhysics_DataManager::SaveLevelStagePage(int page) {
  PlayerPrefs::SetInt(BrainPhysics_GlobalConfigs::LEVEL_STAGE_SAVE_KEY, std::max(page, 0));
}

int BrainPhysics_DataManager::GetLevelStagePage() const {
  return PlayerPrefs::GetInt(BrainPhysics_GlobalConfigs::LEVEL_STAGE_SAVE_KEY, 0);
}

void BrainPhysics_DataManager::SaveReviewGameState() {
  PlayerPrefs::SetInt(BrainPhysics_GlobalConfigs::REVIEW_STATE_SAVE_KEY, 1);
}

bool BrainPhysics_DataManager::IsGameReviewed() const {
  return PlayerPrefs::GetInt(BrainPhysics_GlobalConfigs::REVIEW_STATE_SAVE_KEY, 0) > 0;
}

void BrainPhysics_DataManager::SetSoundState(bool on) {
  PlayerPrefs::SetInt(BrainPhysics_GlobalConfigs::SOUND_STATE_SAVE_KEY, on ? 1 : 0);
}

bool BrainPhysics_DataManager::IsSoundOn() const {
  return PlayerPrefs::GetInt(BrainPhysics_GlobalConfigs::SOUND_STATE_SAVE_KEY, 1) == 1;
}

}  // namespace GameBrainPhysics
