#pragma once
// Calls of the board and the pieces into parts of the block puzzle that are not built yet:
// the game controller, the score controller, the game's money front, its sound player and
// its effect spawner. Each is one hook; an empty hook gives the stated default, so the board
// plays on its own until those parts exist and take the hooks over.

#include <functional>
#include <vector>

#include "games/blockpuzzle/effect_type.h"
#include "platform/engine/math.h"
#include "platform/render/sprite.h"

namespace SGameBlockPuzzle {
class BlockChild;
}

namespace SGameBlockPuzzle::service_seams {

struct Hooks {
  std::function<bool()> isPlaying;                    // GameController::IsPlaying; default true
  std::function<void()> activeGameOver;               // GameController::ActiveGameOver; default
                                                      // raises OnOutOfMove
  std::function<void(int)> addScore;                  // ScoreController::AddScore
  std::function<void(Vec3, int)> showScoreText;       // ScoreController::CreateScoreText
  std::function<void(int)> addMoneyDestroyBlock;      // BlockPuzzle_MoneyManager
  std::function<void()> playSoundExpNormal;           // BlockPuzzle_SoundManager
  std::function<void()> playSoundDropBlock;           // BlockPuzzle_SoundManager
  std::function<void(EffectType, Vec3)> spawnEffect;  // EffectSpawner::SpawnEffect
  std::function<SpritePtr()> skinFaceSprite;          // the block skin in use; none keeps the
                                                      // template's sprite
};

// The hooks in force; the scene (and later the game's own managers) set them.
Hooks& hooks();
// Back to all defaults (tests, scene unload).
void ResetHooks();

// Code defaults of the game controller and the score controller.
constexpr float kBlockDestroyDuration = 1.5f;
constexpr int kScorePerBlockDrop = 1;
constexpr int kScorePerBlockDestroy = 2;

bool IsPlaying();
void ActiveGameOver();
void AddScore(int amount);
// The pop-up "+N" at a world position.
void ShowScoreText(Vec3 position, int score);
// The pop-up of a clear: cells × points per destroyed cell at the cells' average position.
void ShowDestroyScoreText(const std::vector<BlockChild*>& cells);
void AddMoneyDestroyBlock(int cells);
void PlaySoundExpNormal();
void PlaySoundDropBlock();
void SpawnEffect(EffectType type, Vec3 position);
// The face sprite of the block skin in use, or none.
SpritePtr SkinFaceSprite();

}  // namespace SGameBlockPuzzle::service_seams
