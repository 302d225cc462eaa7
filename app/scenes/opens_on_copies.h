#pragma once
// On a screen that opens at once, without a fade: as it shows, every scaled copy it draws is
// made (CopiesAtOnce), so that its first frame draws from copies as its later ones do rather
// than stretching each picture once; those made ahead are found. Held while it shows.

#include <memory>

#include "platform/engine/game_object.h"
#include "platform/render/scaled_textures.h"

class OpensOnCopies : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override { copies_.reset(); }

 private:
  std::unique_ptr<ScaledTextures::Held> copies_;
};
