#pragma once
// One layout of the promotion (portrait or landscape): the promoted game's name, icon and
// animation, and a download button. It fills itself from the promotion manager whenever the
// manager reaches a new state, so an icon that arrives late still shows.

#include <string>

#include "platform/engine/game_object.h"
#include "promotion/gif_player.h"

class Button;
class Image;
class Label;

class PromotionPanel : public Component {
 public:
  Handle<Label> textName;
  Handle<Image> imageIcon;
  Handle<GifPlayer> gifPlayer;
  Handle<Button> buttonDownload;
  // Opened by the download button when set; the layout may leave it to a PromotionButton.
  std::string urlDownload;

  // Shows the chosen game's name, icon and animation; slots with nothing to show are hidden.
  void LoadPromotion();

 protected:
  void Start() override;
  void OnEnable() override { LoadPromotion(); }
  void Update() override;

 private:
  int shownRevision_ = -1;
};
