/*
 * Runs an unblock level from catalogue to end screen. Awake reads the catalogue into one string
 * per level and subscribes to the board's events; StartGame records the level index, has the
 * builder set up the board and switches the state to Playing. While the level runs, events reset
 * and raise the move count, and the ending event saves progress and opens the end screen. GameData
 * carries the level index and board width shared with the board.
 */
#include "games/unblock/game_manager.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "config/remote_settings_manager.h"
#include "core/event_manager.h"
#include "games/unblock/blockout.h"
#include "games/unblock/game_data.h"
#include "games/unblock/hint_manager.h"
#include "games/unblock/level_data_manager.h"
#include "games/unblock/menu_end_game.h"
#include "games/unblock/menu_game_playing.h"
#include "games/unblock/menu_home.h"
#include "platform/assets/asset_locator.h"
#include "platform/engine/log.h"

namespace Game_UnblockSlide {

namespace {

std::string& LevelsFolderSlot() {
  static std::string folder;
  return folder;
}

void SetShown(const Handle<GameObject>& view, bool shown) {
  if (GameObject* object = view.get()) object->SetActive(shown);
}

}  // namespace

void UnBlock_GameManager::SetLevelsFolder(std::string folder) {
  LevelsFolderSlot() = std::move(folder);
}

std::string UnBlock_GameManager::LevelsFolder() {
  if (!LevelsFolderSlot().empty()) return LevelsFolderSlot();
  return AssetLocator::Path("levels");
}

// There is always at least one piece: "a\nb" gives "a" and "b", while "a\n" gives "a" and an empty
// last piece, which GetTotalLevels counts too.
std::vector<std::string> UnBlock_GameManager::SplitCatalogue(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

void UnBlock_GameManager::LoadCatalogue() {
  const std::string name = "blockout/" + std::to_string(GameData::difficulty);
  const std::string path = LevelsFolder() + "/" + name + ".txt";
  // Binary mode keeps the bytes as stored, so a carriage return before a line feed stays at the
  // end of its piece, where the JSON parser skips it as whitespace.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("UnBlock_GameManager: no level catalogue \"" + name + "\" (" + path + ")");
    // Levels from an earlier load are dropped too, so a failed load cannot leave another
    // difficulty's levels in play.
    allLevelJsonData.clear();
    return;
  }
  std::ostringstream text;
  text << in.rdbuf();
  allLevelJsonData = SplitCatalogue(text.str());
}

void UnBlock_GameManager::Awake() {
  GameData::difficulty = 0;
  LoadCatalogue();
  // Listening from creation: a level may be started before this component's first frame.
  EventManager* bus = EventManager::Instance();
  bus->AddListener(this, &UnBlock_GameManager::OnLevelInited);
  bus->AddListener(this, &UnBlock_GameManager::OnGameEnding);
  bus->AddListener(this, &UnBlock_GameManager::OnMoveBlock);
}

void UnBlock_GameManager::OnDestroy() {
  EventManager* bus = EventManager::Instance();
  bus->RemoveListener(this, &UnBlock_GameManager::OnLevelInited);
  bus->RemoveListener(this, &UnBlock_GameManager::OnGameEnding);
  bus->RemoveListener(this, &UnBlock_GameManager::OnMoveBlock);
}

void UnBlock_GameManager::Start() {
  if (OpenHomeOnStart) UnBlock_MenuHome::Show();
}

nlohmann::json UnBlock_GameManager::GetLevelJsonData(int index) const {
  if (allLevelJsonData.empty()) {
    Log::Error("UnBlock_GameManager: the level catalogue is empty");
    return nlohmann::json::object();
  }
  // With 10 levels, index 12 becomes 9 and -1 becomes 0. The empty check has to come first, since
  // the upper bound would otherwise be -1, below the lower one.
  index = std::clamp(index, 0, GetTotalLevels() - 1);
  // The last argument turns parse exceptions off: malformed text gives a discarded value, which
  // fails is_object() and takes the logged path.
  nlohmann::json level = nlohmann::json::parse(allLevelJsonData[index], nullptr, false);
  if (!level.is_object()) {
    Log::Error("UnBlock_GameManager: level " + std::to_string(index) + " is not a JSON object");
    return nlohmann::json::object();
  }
  return level;
}

bool UnBlock_GameManager::IsCanMoveBlock() const {
  UnBlock_HintManager* hints = UnBlock_HintManager::Instance();
  return !hints || !hints->IsHintShowing;
}

void UnBlock_GameManager::StartGame(int levelIndex) {
  // Raised before the event goes out, so a listener that reads RunId() already sees the new run.
  ++runId_;
  EventManager::Instance()->TriggerEvent(OnGameStartPre{});
  if (UnBlock_HintManager* hints = UnBlock_HintManager::Instance()) {
    if (hints->IsHintShowing) hints->StopHint();
  }
  currentLevelIndex = levelIndex;
  UnBlock_MenuGamePlaying::Show();
  SetShown(gamePlayComponents, true);
  // Set before init(), so the board is built with GameData already naming the new level; Restart
  // reads the index back from here.
  GameData::getInstance()->cLevel = levelIndex;
  if (blockout* builder = BlockOut.get()) builder->init();
  ShowBoardFrame();
  GameState = Game_UnblockSlide::GameState::Playing;
}

void UnBlock_GameManager::Restart() {
  EventManager::Instance()->TriggerEvent(OnGameRestart{});
  StartGame(GameData::getInstance()->cLevel);
}

void UnBlock_GameManager::ClearGame() {
  ++runId_;
  SetShown(gamePlayComponents, false);
}

void UnBlock_GameManager::EndGame() {
  GameState = Game_UnblockSlide::GameState::Ending;
}

int UnBlock_GameManager::GetCoinBonus(int stars) const {
  // The current record at each use: a fetched document replaces it whole.
  const RemoteSettingsManager* settings = RemoteSettingsManager::Instance();
  return stars * (settings ? settings->GameSettings.CoinPerStar : ::GameSettings{}.CoinPerStar);
}

void UnBlock_GameManager::ShowBoardFrame() {
  SetShown(boardX4, false);
  SetShown(boardX5, false);
  SetShown(boardX6, false);
  const int width = GameData::getInstance()->blockSizex;
  // A width other than 4, 5 or 6 leaves all three frames hidden.
  if (width == 4) SetShown(boardX4, true);
  if (width == 5) SetShown(boardX5, true);
  if (width == 6) SetShown(boardX6, true);
}

void UnBlock_GameManager::OnLevelInited(const Game_UnblockSlide::OnLevelInited&) {
  moveCount = 0;
  UnBlock_HintManager* hints = UnBlock_HintManager::Instance();
  // Without a hint manager the count is 999, the same figure GetTotalHintMove gives before a board
  // is built.
  hintCount = hints ? hints->GetTotalHintMove() : 999;
  ShowBoardFrame();
}

// Moves are counted here rather than by a screen, so the count holds whichever screen shows.
void UnBlock_GameManager::OnMoveBlock(const Game_UnblockSlide::OnMoveBlock&) {
  ++moveCount;
}

void UnBlock_GameManager::OnGameEnding(const Game_UnblockSlide::OnGameEnding& e) {
  GameState = Game_UnblockSlide::GameState::Ending;
  // Progress is handed over before the end screen opens. moveCount still holds this run's total
  // here, as it goes back to 0 only at the next OnLevelInited.
  if (UnBlock_LevelDataManager* progress = UnBlock_LevelDataManager::Instance()) {
    progress->SaveLevelData(e);
  }
  UnBlock_MenuEndGame::Show(currentLevelIndex, moveCount);
}

}  // namespace Game_UnblockSlide
