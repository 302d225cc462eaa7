/*
 * Points a GIF player at a file under the data folder, then loads and starts it; without a player
 * it does nothing.
 */
#include "promotion/gif_player.h"

#include "platform/engine/application.h"

void GifPlayer::Init(const std::string& gifPath) {
  ::AnimatedGifPlayer* player = AnimatedGifPlayer.get();
  if (!player) player = gameObject()->GetComponent<::AnimatedGifPlayer>();
  if (!player) return;
  player->path = Application::persistentDataPath() + "/" + gifPath;
  player->autoPlay = true;
  player->Load();
  player->Play();
}
