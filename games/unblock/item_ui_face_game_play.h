#pragma once
// A face of the in-game panel: its preview, a ring while it is in use, and a tap that uses it.

#include <string>

#include "games/unblock/block_face_data.h"
#include "games/unblock/events.h"
#include "platform/engine/game_object.h"

class Button;
class Image;

namespace Game_UnblockSlide {

class UnBlock_ItemUIFaceGamePlay : public Component {
 public:
  Handle<GameObject> imageSelect;
  Handle<Image> imageFace;
  BlockFaceData itemData;
  std::string itemKey;

  void Init(const std::string& key);
  void Choose();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowSelection();
  void OnSelectBlockFace(const Game_UnblockSlide::OnSelectBlockFace& e);
};

}  // namespace Game_UnblockSlide
