#pragma once
// Shows the promotion panel that suits the promoted game: the portrait one for a game played
// upright, else the landscape one; neither while no game is chosen.

#include "platform/engine/game_object.h"

class PromotionPanel;

class PromotionPanelController : public Component {
 public:
  Handle<PromotionPanel> panelPotrait;
  Handle<PromotionPanel> panelLandscape;

  void Init();

 protected:
  void OnEnable() override { Init(); }
  void Update() override;

 private:
  int shownRevision_ = -1;
};
