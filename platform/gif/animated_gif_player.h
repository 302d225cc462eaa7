#pragma once
// Plays an animated GIF file into the Image on the same object: each frame shows for its own
// delay (real time, so a paused game still animates its menus) and the animation loops.

#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/render/sprite.h"

class AnimatedGifPlayer : public Component {
 public:
  std::string path;  // the file to play
  bool autoPlay = true;
  bool loop = true;

  // Reads `path`; false (logged) when it cannot be decoded, and nothing is shown.
  bool Load();
  void Play();
  void Pause() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  bool isLoaded() const { return !frames_.empty(); }
  int frameIndex() const { return index_; }
  int frameCount() const { return static_cast<int>(frames_.size()); }

 protected:
  void Start() override;
  void Update() override;

 private:
  void Show();

  std::vector<SpritePtr> frames_;
  std::vector<float> seconds_;
  std::string loadedPath_;
  int index_ = 0;
  double shownFor_ = 0;
  bool playing_ = false;
};
