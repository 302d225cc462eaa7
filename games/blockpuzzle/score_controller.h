#pragma once
// The running score, the stored best score and the floating "+N" pop-ups.

#include <functional>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "platform/engine/math.h"

namespace SGameBlockPuzzle {

class BlockChild;

class ScoreController : public SingletonMono<ScoreController> {
 public:
  int scorePerBlockDrop = 1;
  int scorePerBlockDestroy = 2;
  // Makes the pop-up for a world point and a score; set by the game screen's layout.
  std::function<void(Vec3, const std::string&)> scoreText;

  int TotalScore() const { return totalScore; }
  // total = max(0, total + amount); raises OnScoreChange; stores a new best at once.
  void AddScore(int amount);
  // Back to 0, raising OnScoreChange (0, 0).
  void RefreshScore();
  void CreateScoreText(Vec3 position, int score);
  // The pop-up of a clear at the cells' average position.
  void ShowDestroyScoreText(const std::vector<BlockChild*>& cells);
  // "{0:n0}": thousands separators.
  static std::string GetScoreText(int amount);

 private:
  int totalScore = 0;
};

}  // namespace SGameBlockPuzzle
