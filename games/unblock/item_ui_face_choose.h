#pragma once
// A row of the shop's use panel: an owned face (or "random") and its choose button.

#include <string>

#include "games/unblock/block_face_data.h"
#include "platform/engine/game_object.h"

class Button;
class Image;
class Label;

namespace Game_UnblockSlide {

class UnBlock_ItemUIFaceChoose : public Component {
 public:
  Handle<Button> buttonChoose;
  Handle<Image> imagePreview;
  Handle<GameObject> blockRandomIcon;
  Handle<Label> textTitle;
  Handle<GameObject> labelInUse;
  BlockFaceData itemData;
  std::string itemKey;

  void Init(const std::string& key);
  void Choose();

 protected:
  void Awake() override;
};

}  // namespace Game_UnblockSlide
