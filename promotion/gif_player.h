#pragma once
// Plays the promotion's animation with the GIF player on the same object.

#include <string>

#include "platform/engine/game_object.h"
#include "platform/gif/animated_gif_player.h"

class GifPlayer : public Component {
 public:
  Handle<AnimatedGifPlayer> AnimatedGifPlayer;  // empty: the one on this object

  // `gifPath` is relative to the data folder (as CrossPromotionManager::GetPromoGameGifPath
  // gives it); plays it from the start, looping.
  void Init(const std::string& gifPath);
};
