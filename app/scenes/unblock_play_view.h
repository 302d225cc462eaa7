#pragma once
// The unblock game in the start scene: its managers, the board in the world, and a plain play
// view (level, moves, restart, back to the hub, a result card) that follows the game through
// its events until the game's own screens take over.

#include "core/event_manager.h"
#include "games/unblock/events.h"
#include "platform/game_object.h"
#include "platform/scene.h"

class Button;
class Label;

class UnblockPlayView : public Component {
 public:
  Handle<GameObject> hubScreen;  // hidden while a level is open
  Handle<GameObject> resultCard;
  Handle<Label> textLevel;
  Handle<Label> textMoveCount;
  Handle<Label> textBestMove;
  Handle<Label> textResult;
  Handle<Label> textStars;
  Handle<Button> buttonNext;

  // Hides the hub, shows this view and starts level `levelIndex`.
  void Open(int levelIndex);
  // Leaves the level and shows the hub again.
  void BackToHub();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void OnLevelInited(const Game_UnblockSlide::OnLevelInited& e);
  void OnMoveBlock(const Game_UnblockSlide::OnMoveBlock& e);
  void OnGameEnding(const Game_UnblockSlide::OnGameEnding& e);
  void ShowMoves();
};

namespace unblock_scene {

// Adds the unblock game to the start scene; the returned view opens levels.
UnblockPlayView* AddUnblockGame(Scene& scene, GameObject* hubScreen);

}  // namespace unblock_scene
