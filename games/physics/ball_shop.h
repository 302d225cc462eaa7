#pragma once
// What a shop entry shows for a ball and what its buttons do.

#include <string>

namespace GameBrainPhysics {

enum class BallEntryState { CheckMark, Choose, LockWheel, LockVideo, LockBuy, LockOnly };

class BrainPhysics_BallShop {
 public:
  // Nothing usable when the catalogue lacks the key.
  static BallEntryState StateOf(const std::string& key);
  static void Choose(const std::string& key);
  // Too few coins opens the video coin offer instead.
  static void Buy(const std::string& key);
  static void WatchVideo(const std::string& key);
};

}  // namespace GameBrainPhysics
