/*
 * Routes the game's outside calls through one shared set of replaceable hooks, each tested before
 * use. An unset hook has a fallback: IsPlaying answers true, ActiveGameOver raises an event,
 * SkinFaceSprite returns null, and the score, money, sound and effect calls do nothing.
 */
#include "games/blockpuzzle/service_seams.h"

#include "core/event_manager.h"
#include "games/blockpuzzle/block_child.h"
#include "games/blockpuzzle/events.h"
#include "platform/engine/log.h"

namespace SGameBlockPuzzle::service_seams {

Hooks& hooks() {
  // Built on first use and shared by all callers, so a hook set through the returned reference
  // takes effect at once.
  static Hooks instance;
  return instance;
}

void ResetHooks() {
  hooks() = Hooks{};
}

bool IsPlaying() {
  return hooks().isPlaying ? hooks().isPlaying() : true;
}

void ActiveGameOver() {
  // A set hook replaces the fallback entirely: OnOutOfMove is not raised from here in that case.
  if (hooks().activeGameOver) {
    hooks().activeGameOver();
    return;
  }
  Log::Info("Block puzzle: no waiting piece fits");
  EventManager::Instance()->TriggerEvent(OnOutOfMove{});
}

void AddScore(int amount) {
  if (hooks().addScore) hooks().addScore(amount);
}

void ShowScoreText(Vec3 position, int score) {
  if (hooks().showScoreText) hooks().showScoreText(position, score);
}

void ShowDestroyScoreText(const std::vector<BlockChild*>& cells) {
  // Returning early also avoids dividing by zero below.
  if (cells.empty()) return;
  Vec3 sum{};
  for (BlockChild* cell : cells) sum = sum + cell->transform().position();
  const float n = static_cast<float>(cells.size());
  // Cells at x = 1 and x = 3 put the text at x = 2, with z fixed at 0. It goes through
  // ShowScoreText, so nothing appears without that hook.
  ShowScoreText({sum.x / n, sum.y / n, 0}, static_cast<int>(cells.size()) * kScorePerBlockDestroy);
}

void AddMoneyDestroyBlock(int cells) {
  if (hooks().addMoneyDestroyBlock) hooks().addMoneyDestroyBlock(cells);
}

void PlaySoundExpNormal() {
  if (hooks().playSoundExpNormal) hooks().playSoundExpNormal();
}

void PlaySoundDropBlock() {
  if (hooks().playSoundDropBlock) hooks().playSoundDropBlock();
}

void SpawnEffect(EffectType type, Vec3 position) {
  if (hooks().spawnEffect) hooks().spawnEffect(type, position);
}

SpritePtr SkinFaceSprite() {
  return hooks().skinFaceSprite ? hooks().skinFaceSprite() : nullptr;
}

}  // namespace SGameBlockPuzzle::service_seams
