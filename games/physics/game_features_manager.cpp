#include "games/physics/game_features_manager.h"

#include "games/physics/qor_texture_helper.h"
#include "games/physics/string_configs.h"
#include "platform/ui/label.h"

namespace GameBrainPhysics {

Sequence BrainPhysics_GameFeaturesManager::TakeFullScreenShot() {
  Handle<BrainPhysics_GameFeaturesManager> self(this);
  Handle<Label> watermark = missionText;
  if (Label* label = watermark.get()) {
    label->SetText(BrainPhysics_StringConfigs::TEXT_SHARE_WATERMARK);
    label->gameObject()->SetActive(true);
  }
  co_await WaitForEndOfFrame();
  if (!self) co_return;
  RgbaImage shot;
  // no picture rather than the last level's when nothing could be read
  if (!BrainPhysics_Qor_TextureHelper::Instance()->GetScreenShot(shot)) shot = {};
  self->screenShotImage = std::move(shot);
  ++self->shotNumber_;
  if (Label* label = watermark.get()) label->gameObject()->SetActive(false);
}

SpritePtr BrainPhysics_GameFeaturesManager::GetScreenShotLevel() {
  // the same shot still held (a picture set from outside has other pixels): its sprite
  const bool same = shotSprite_ && shotSpriteNumber_ == shotNumber_ &&
                    shotSpritePixels_ == screenShotImage.pixels.data() &&
                    !screenShotImage.empty();
  if (!same) {
    shotSprite_ = BrainPhysics_Qor_TextureHelper::Instance()->GetSpriteByTexture(screenShotImage);
    shotSpriteNumber_ = shotNumber_;
    shotSpritePixels_ = screenShotImage.empty() ? nullptr : screenShotImage.pixels.data();
  }
  return shotSprite_;
}

}  // namespace GameBrainPhysics
