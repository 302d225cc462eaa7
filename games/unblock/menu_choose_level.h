#pragma once
// The level list: rows of level cells in a recycling list that comes back to where it was
// when a level was last chosen.

#include <vector>

#include "core/dialog.h"
#include "core/pref_keys.h"
#include "games/unblock/level_item_model.h"
#include "platform/engine/object.h"
#include "platform/engine/tween.h"

class Button;
class ScrollList;

namespace Game_UnblockSlide {

class UnBlock_MenuChooseLevel : public Dialog<UnBlock_MenuChooseLevel> {
 public:
  Handle<Button> buttonBack;
  Handle<ScrollList> infinityScrollView;
  Handle<GameObject> PanelContentLevel;
  static constexpr const char* KeySaveLastScrollPosition = PrefKeys::kKeySaveLastScroll;
  std::vector<LevelItemModel> levelItemModels;
  int cellsPerRow = 4;

  static void Show();
  static void Hide();
  void OnBackPressed() override;

  // Fills row `row` of the list with its cells' levels.
  void BindRow(GameObject* rowView, int row);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnSelectLevel(int index);

  TweenHandle scrollTween_;
  float tweenedOffset_ = 0;
};

}  // namespace Game_UnblockSlide
