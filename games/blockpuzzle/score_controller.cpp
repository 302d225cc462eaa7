/*
 * Keeps the running total, announces its changes as events and places the "+N" pop-ups through the
 * scoreText callback.
 */
#include "games/blockpuzzle/score_controller.h"

#include <algorithm>

#include "economy/money_format.h"
#include "games/blockpuzzle/block_child.h"
#include "games/blockpuzzle/events.h"
#include "games/blockpuzzle/player_pref_manager.h"

namespace SGameBlockPuzzle {

void ScoreController::AddScore(int amount) {
  // The total stops at 0 but the event carries the amount as given: 3 with -5 gives total 0 and
  // amount -5.
  totalScore = std::max(0, totalScore + amount);
  OnScoreChange change;
  change.amount = amount;
  change.totalScore = totalScore;
  // Sent before the best score is written, so a listener called during this still reads the
  // previous best.
  EventManager::Instance()->TriggerEvent(change);
  PlayerPrefManager::SetBestScore(totalScore);
}

void ScoreController::RefreshScore() {
  totalScore = 0;
  EventManager::Instance()->TriggerEvent(OnScoreChange{});
}

void ScoreController::CreateScoreText(Vec3 position, int score) {
  if (scoreText) scoreText(position, "+" + std::to_string(score));
}

void ScoreController::ShowDestroyScoreText(const std::vector<BlockChild*>& cells) {
  if (cells.empty()) return;
  Vec3 sum{};
  for (BlockChild* cell : cells) sum = sum + cell->transform().position();
  const float n = static_cast<float>(cells.size());
  // With the default of 2 per cell, 8 cells show "+16". This only displays points; it does not add
  // them.
  CreateScoreText({sum.x / n, sum.y / n, 0}, static_cast<int>(cells.size()) * scorePerBlockDestroy);
}

std::string ScoreController::GetScoreText(int amount) {
  return MoneyFormat::N0(amount);
}

}  // namespace SGameBlockPuzzle
