#pragma once
// The life of one unblock level: loads the catalogue, starts, restarts and leaves levels,
// counts moves and reacts to the end of a level.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "games/unblock/events.h"
#include "platform/engine/game_object.h"

namespace Game_UnblockSlide {

class blockout;

enum class GameState { Playing = 0, Pause = 1, Ending = 2 };

class UnBlock_GameManager : public SingletonMono<UnBlock_GameManager> {
 public:
  // Layer of the exit area's trigger; LayerExit is the mask the key block tests against.
  static constexpr int kExitLayer = 8;

  int LayerExit = 1 << kExitLayer;
  Handle<GameObject> gamePlayComponents;
  Handle<blockout> BlockOut;
  Handle<GameObject> boardX4;
  Handle<GameObject> boardX5;
  Handle<GameObject> boardX6;
  std::vector<std::string> allLevelJsonData;
  Game_UnblockSlide::GameState GameState = Game_UnblockSlide::GameState::Playing;
  int moveCount = 0;
  int hintCount = 0;
  int currentLevelIndex = 0;
  // Opens the home screen when the manager starts; off where a hub opens the game.
  bool OpenHomeOnStart = true;

  int MoveCount() const { return moveCount; }
  int HintCount() const { return hintCount; }
  int CurrentLevelIndex() const { return currentLevelIndex; }

  void StartGame(int levelIndex);
  void Restart();
  // Leaves the board: a run still sliding its key out does not end any more.
  void ClearGame();
  // Changes with every start and every leave; an ending belongs to the run it began in.
  int RunId() const { return runId_; }
  void EndGame();
  bool IsPlaying() const { return GameState == Game_UnblockSlide::GameState::Playing; }
  // False while a hint replay is showing.
  bool IsCanMoveBlock() const;

  // The level line `index` (clamped into the catalogue) as a JSON object; an empty object,
  // logged, when the catalogue is empty or the line is not a JSON object.
  nlohmann::json GetLevelJsonData(int index) const;
  int GetTotalLevels() const { return static_cast<int>(allLevelJsonData.size()); }
  // Coins for `stars` at the end of a level.
  int GetCoinBonus(int stars) const;

  // Reads the catalogue "blockout/<difficulty>"; an unreadable one leaves it empty, logged.
  void LoadCatalogue();
  // Splits a catalogue text at every line feed, one level per piece.
  static std::vector<std::string> SplitCatalogue(const std::string& text);

  // Folder of the level catalogues (text resources "<name>.txt"); default the shipped
  // assets/levels.
  static void SetLevelsFolder(std::string folder);
  static std::string LevelsFolder();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnLevelInited(const Game_UnblockSlide::OnLevelInited& e);
  void OnGameEnding(const Game_UnblockSlide::OnGameEnding& e);
  void OnMoveBlock(const Game_UnblockSlide::OnMoveBlock& e);
  void ShowBoardFrame();
  int runId_ = 0;
};

}  // namespace Game_UnblockSlide
