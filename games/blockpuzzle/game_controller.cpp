/*
 * Takes a play from the ready screen to its end. InitGame fills the holders and shows the board
 * while paused, and StartPlayGame enters the play state, which empties the board and announces the
 * start. Running out of moves pauses and offers a rescue, then the out-of-move and revive popups;
 * a refused or failed revive switches to the game-over state. The current state and IsPause
 * together decide whether input is open.
 */
#include "games/blockpuzzle/game_controller.h"

#include "ads/ad_manager.h"
#include "analytics/menu_ask_for_rate.h"
#include "games/blockpuzzle/block_spawn_manager.h"
#include "games/blockpuzzle/board_manager.h"
#include "games/blockpuzzle/effect_spawner.h"
#include "games/blockpuzzle/menu_game_over.h"
#include "games/blockpuzzle/menu_game_play.h"
#include "games/blockpuzzle/menu_home.h"
#include "games/blockpuzzle/menu_shop.h"
#include "games/blockpuzzle/player_pref_manager.h"
#include "games/blockpuzzle/popup_out_of_move.h"
#include "games/blockpuzzle/popup_revive.h"
#include "games/blockpuzzle/score_controller.h"
#include "games/blockpuzzle/settings.h"
#include "games/blockpuzzle/sound_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/input/input.h"

namespace SGameBlockPuzzle {

namespace {
Handle<GameController> instance;
}  // namespace

GameController* GameController::Instance() {
  // The search covers calls made before Awake has set the handle; the result is null when no
  // controller is found.
  if (!instance) instance = FindObjectOfType<GameController>();
  return instance.get();
}

float GameController::BlockDestroyDuration() {
  GameController* controller = Instance();
  return controller ? controller->blockDestroyDuration : 1.5f;
}

bool GameController::IsInputOpen() {
  GameController* controller = Instance();
  // With no controller present, input counts as open.
  return !controller || controller->IsPlaying();
}

void GameController::Awake() {
  AbstractFSMBehaviour::Awake();
  instance = this;
  EventManager::Instance()->AddListener<OnGameStart>(this, &GameController::OnGameStartEvent);
}

void GameController::OnDestroy() {
  EventManager::Instance()->RemoveListener<OnGameStart>(this, &GameController::OnGameStartEvent);
  // Another controller may have registered itself since, and its handle must stay.
  if (instance.get() == this) instance.reset();
  AbstractFSMBehaviour::OnDestroy();
}

void GameController::InitStates() {
  statePlay = std::make_shared<BaseState>("statePlay");
  stateWaiting = std::make_shared<BaseState>("stateWaiting");
  stateGameOver = std::make_shared<BaseState>("stateGameOver");
  // The states keep these callbacks, so they capture a handle that can be tested instead of a bare
  // this, which could dangle once the controller is destroyed.
  Handle<GameController> self(this);
  statePlay->OnEnterState = [self] {
    if (self) self->EnterPlay();
  };
  stateWaiting->OnEnterState = [self] {
    if (self) self->EnterWaiting();
  };
  stateGameOver->OnEnterState = [self] {
    if (self) self->MakeGameOver();
  };
  RegisterState(statePlay);
  RegisterState(stateWaiting);
  RegisterState(stateGameOver);
}

void GameController::Start() {
  ShowPopupGameReady();
}

void GameController::Update() {
  AbstractFSMBehaviour::Update();
  // The out-of-moves flow at once (testing and demos).
  if (Input::GetKeyDown(KeyCode::F3) && currentState == statePlay) ActiveGameOver();
}

bool GameController::IsPlaying() const {
  // Two null pointers would compare equal, so the second test keeps the time before InitStates
  // from counting as playing.
  return currentState == statePlay && statePlay && !IsPause;
}

void GameController::InitGame() {
  IsPause = true;
  MenuGamePlay::Show();
  if (BlockSpawnManager* spawner = BlockSpawnManager::Instance()) spawner->CreateBlocks();
  if (BoardManager* board = BoardManager::Instance()) board->SetActiveBoard(true);
  if (ScoreController* score = ScoreController::Instance()) score->RefreshScore();
  if (MenuGamePlay* menu = MenuGamePlay::Instance()) menu->Refesh();
}

void GameController::ShowPopupGameReady() {
  InitGame();
  PopupGameReadyShop::Show();
}

void GameController::Restart() {
  ShowPopupGameReady();
  EventManager::Instance()->TriggerEvent(OnGameRestart{});
}

void GameController::StartPlayGame() {
  SwitchState(statePlay);
}

void GameController::GoToHome() {
  SwitchState(stateWaiting);
}

void GameController::EnterPlay() {
  // Cleared before AskForRate, which sets it again while the rating menu is open; clearing it
  // afterwards would lose that pause.
  IsPause = false;
  if (BoardManager* board = BoardManager::Instance()) board->RefreshBoard();
  PopupStartGame::Show();
  AskForRate();
  EventManager::Instance()->TriggerEvent(OnGameStart{});
}

void GameController::EnterWaiting() {
  BlockPuzzle_MenuHome::Show();
  MenuGamePlay::Hide();
  if (BoardManager* board = BoardManager::Instance()) board->SetActiveBoard(false);
  if (BlockSpawnManager* spawner = BlockSpawnManager::Instance()) spawner->ClearBlock();
}

void GameController::AskForRate() {
  if (PlayerPrefManager::IsRated()) {
    IsPause = false;
    return;
  }
  Handle<GameController> self(this);
  auto unpause = [self] {
    if (self) self->IsPause = false;
  };
  MenuRate::Show(
      [self] {
        if (self) self->IsPause = true;
      },
      unpause, unpause);
}

void MenuRate::Show(std::function<void()> onShown, std::function<void()> onAccept,
                    std::function<void()> onCancel) {
  ++showTime;
  const int interval = Settings().interval_ask_rate;
  // An interval of 3 asks on showings 3, 6 and 9. Zero or less turns asking off and also keeps the
  // remainder from dividing by zero. When it returns here no callback runs, so the caller's pause
  // flag stays as it was.
  if (interval <= 0 || showTime % interval != 0) return;
  if (onShown) onShown();
  MenuAskForRate::Show(std::move(onAccept), std::move(onCancel));
}

void GameController::ActiveGameOver() {
  Log::Info("Block puzzle: out of moves");
  // Set before the event, so input is already closed when the listeners run. The play state itself
  // is not left, so a successful rescue only has to lift the pause.
  IsPause = true;
  EventManager::Instance()->TriggerEvent(OnOutOfMove{});
  Handle<GameController> self(this);
  auto onCancel = [self] {
    if (self) self->StartSequence(self->ShowOutOfMoveLater());
  };
  auto onSuccess = [self] {
    if (self) self->IsPause = false;
  };
  if (MenuGamePlay* menu = MenuGamePlay::Instance()) {
    menu->ShowPanelRescue(onCancel, onSuccess);
  } else {
    // With no menu to offer the rescue, the flow goes on as if it had been declined.
    onCancel();
  }
}

Sequence GameController::ShowOutOfMoveLater() {
  if (BoardManager* board = BoardManager::Instance()) board->MakeGameOverBoard();
  Handle<GameController> self(this);
  PopupOutOfMove::Show([self] {
    if (!self) return;
    PopupRevive::Show([self](bool success) {
      if (self) self->OnReviveSuccess(success);
    });
  });
  // Nothing follows this wait; it makes the function a coroutine, which it must be to return a
  // Sequence without a return statement.
  co_await WaitForFrame();
}

void GameController::OnReviveSuccess(bool success) {
  if (success) {
    Revive();
  } else {
    SwitchState(stateGameOver);
  }
  if (MenuGamePlay* menu = MenuGamePlay::Instance()) menu->RefeshScoreReward();
}

// Play goes on in the same state, so EnterPlay does not run again and sends no OnGameStart, which
// would set the revive count back to 0. The board is emptied before new pieces are created.
void GameController::Revive() {
  IsPause = false;
  BoardManager* board = BoardManager::Instance();
  if (board) board->RefreshBoard();
  if (BlockSpawnManager* spawner = BlockSpawnManager::Instance()) spawner->CreateBlocks();
  if (board && board->board) {
    EffectSpawner::Spawn(EffectType::BombExpEffect, board->board->transform().position());
  }
  BlockPuzzle_SoundManager::Play(&BlockPuzzle_SoundManager::PlaySoundExpBomb);
}

void GameController::MakeGameOver() {
  Log::Info("Block puzzle: game over");
  PlayerPrefManager::AddPlayTimes();
  if (BoardManager* board = BoardManager::Instance()) board->MakeGameOverBoard();
  ++playTimes;
  // With a setting of 2, the second and fourth game overs ask for an ad; the count is kept in
  // memory.
  if (playTimes >= Settings().times_play_show_ads) {
    playTimes = 0;
    if (AdManager* ads = AdManager::Instance()) ads->ShowInterstitialAd(true);
  }
  MenuGameOver::Show();
}

void GameController::OnGameStartEvent(const OnGameStart&) {
  // The revive count belongs to one play, so each start clears it.
  PopupRevive::reviveTimes = 0;
}

}  // namespace SGameBlockPuzzle
