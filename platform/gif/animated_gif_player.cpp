/*
 * Shows decoded GIF frames in turn on the object's Image. Load turns the file into sprites with a
 * delay for each, Play loads when needed, and Update moves the index by elapsed real time before
 * Show sets the sprite.
 */
#include "platform/gif/animated_gif_player.h"

#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/gif/gif_animation.h"
#include "platform/render/sprite_file.h"
#include "platform/ui/image.h"

bool AnimatedGifPlayer::Load() {
  frames_.clear();
  seconds_.clear();
  index_ = 0;
  shownFor_ = 0;
  loadedPath_ = path;
  std::string error;
  GifAnimation animation = GifAnimation::Load(path, &error);
  if (animation.empty()) {
    Log::Error("Cannot play GIF " + error);
    return false;
  }
  for (size_t i = 0; i < animation.frames.size(); ++i) {
    frames_.push_back(SpriteFromImage(animation.frames[i].image, path + "#" + std::to_string(i)));
    seconds_.push_back(animation.frames[i].seconds);
  }
  Show();
  return true;
}

void AnimatedGifPlayer::Play() {
  // Changing path takes effect at the next Play, which sees that it differs from loadedPath_.
  if (frames_.empty() || loadedPath_ != path) Load();
  playing_ = !frames_.empty();
}

void AnimatedGifPlayer::Start() {
  if (autoPlay && !path.empty()) Play();
}

void AnimatedGifPlayer::Update() {
  if (!playing_ || frames_.size() < 2) return;
  shownFor_ += Time::unscaledDeltaTime();
  // a long frame step may pass several short frames at once
  // the tolerance keeps a delay of whole frames from slipping a frame by rounding
  while (shownFor_ + 1e-4 >= seconds_[index_]) {
    // The remainder carries over: a 0.25 s step over 0.1 s frames advances two and keeps 0.05.
    // GifAnimation's delays are never below 0.02 s, so the loop ends.
    shownFor_ -= seconds_[index_];
    if (index_ + 1 < frameCount()) {
      ++index_;
    } else if (loop) {
      index_ = 0;
    } else {
      playing_ = false;
      shownFor_ = 0;
      break;
    }
  }
  Show();
}

void AnimatedGifPlayer::Show() {
  if (Image* image = gameObject()->GetComponent<Image>()) {
    if (index_ < frameCount()) image->sprite = frames_[index_];
  }
}
