#include "economy/wheel_dialog_ahead.h"

#include <vector>

#include "core/dialog_ahead.h"
#include "economy/lucky_wheel_item.h"
#include "economy/menu_lucky_wheel.h"
#include "economy/wheel_art_ahead.h"

namespace {

// The pictures its prizes may show.
std::vector<SpritePtr> PrizePictures(GameObject& view) {
  std::vector<SpritePtr> pictures;
  for (LuckyWheelItem* item : view.GetComponentsInChildren<LuckyWheelItem>(true)) {
    for (SpritePtr& icon : item->IconsItMayShow()) pictures.push_back(icon);
  }
  return pictures;
}

// Its slots and buttons as Show sets them, but for prizes drawn at random.
void ReadyAsShown(GameObject& view) {
  if (auto* menu = view.GetComponentInChildren<MenuLuckyWheel>(true)) menu->ReadyAside();
}

}  // namespace

void WheelDialogAhead::Request() {
  // the wheel's own pictures come first: built before they are, the dialog would paint them
  // (its card's picture too: most of what its opening frame would draw)
  DialogAhead::Request<MenuLuckyWheel>(
      {WheelArtAhead::Painting, PrizePictures, ReadyAsShown, true});
}

void WheelDialogAhead::Drop() {
  DialogAhead::Drop<MenuLuckyWheel>();
}

bool WheelDialogAhead::Done() {
  return DialogAhead::Done<MenuLuckyWheel>();
}

size_t WheelDialogAhead::HeldCopies() {
  return DialogAhead::HeldCopies<MenuLuckyWheel>();
}

size_t WheelDialogAhead::ReadyCardPictures() {
  return DialogAhead::ReadyCardPictures<MenuLuckyWheel>();
}
