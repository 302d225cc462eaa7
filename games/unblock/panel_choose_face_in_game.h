#pragma once
// The row of owned faces under the board, to change the face in play.

#include <string>
#include <vector>

#include "games/unblock/events.h"
#include "platform/engine/game_object.h"

namespace Game_UnblockSlide {

class UnBlock_ItemUIFaceGamePlay;

class UnBlock_PanelChooseFaceInGame : public Component {
 public:
  Handle<GameObject> panelItems;
  std::string uiItemTemplate;
  std::vector<Handle<UnBlock_ItemUIFaceGamePlay>> chooseItems;
  float itemPitch = 150;

  void Rebuild();

 protected:
  void Awake() override;
  void Start() override { Rebuild(); }
  void OnDestroy() override;

 private:
  void OnBuyFaceSuccess(const Game_UnblockSlide::OnBuyFaceSuccess& e);
  void OnChooseFace(const Game_UnblockSlide::OnChooseFace& e);
};

}  // namespace Game_UnblockSlide
