#pragma once

#include <memory>

#include "core/singleton.h"
#include "platform/render/sprite.h"

class Texture;

class GameUIHelper : public Singleton<GameUIHelper> {
 public:
  // A sprite over the whole texture, pivot at its centre, 100 pixels per unit; none for no
  // texture, so the caller keeps its previous image.
  SpritePtr GetSprite(const std::shared_ptr<Texture>& texture) const;
};
