#pragma once
// Reveals up to three stars one by one: each pops from scale 3 to 1, then gets an effect.

#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/sequence.h"

class StarEffect : public Component {
 public:
  std::vector<Handle<GameObject>> stars;
  std::string vfxTemplate;  // template copied onto a landed star; empty for none
  float animateDuration = 0.3f;
  float intervalStar = 0.25f;

  // Starts again from hidden stars if already running.
  void ShowStars(int count);
  // Until the last star of the latest ShowStars has landed (real time).
  bool IsRevealing() const;

 private:
  Sequence Reveal(int count);
  void AnimateStar(GameObject* star);
  SequenceHandle running_;
  double revealEnds_ = 0;
};
