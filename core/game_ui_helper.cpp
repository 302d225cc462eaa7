/*
 * Wraps a whole texture as a sprite: 200 by 100 pixels give the rect 0, 0, 200, 100.
 */
#include "core/game_ui_helper.h"

#include "platform/render/texture.h"

SpritePtr GameUIHelper::GetSprite(const std::shared_ptr<Texture>& texture) const {
  if (!texture) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = texture;
  sprite->rect = {0, 0, texture->width(), texture->height()};
  sprite->pivot = {0.5f, 0.5f};
  sprite->pixelsPerUnit = 100;
  return sprite;
}
