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

class Label;

namespace Game_UnblockSlide {

class UnBlock_MenuChooseLevel : public Dialog<UnBlock_MenuChooseLevel> {
 public:
  Handle<Button> buttonBack;
  Handle<ScrollList> infinityScrollView;
  Handle<GameObject> PanelContentLevel;
  Handle<Label> labelProgress;  // "12 / 1000 solved"; may stay empty
  static constexpr const char* KeySaveLastScrollPosition = PrefKeys::kKeySaveLastScroll;
  std::vector<LevelItemModel> levelItemModels;
  int cellsPerRow = 4;

  // Opens the list where it was left, moved on to the first unsolved level when that is
  // below the view, and rings that level.
  static void Show();
  // The first level without a record, or -1 when every level is solved.
  static int FirstUnsolvedLevel();
  static int SolvedLevels();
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
  int nextLevel_ = -1;
  float tweenedOffset_ = 0;
};

}  // namespace Game_UnblockSlide
