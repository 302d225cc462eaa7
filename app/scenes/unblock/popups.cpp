// The unlock-level and hint-replay popups.

#include "app/scenes/unblock/screens.h"
#include "core/dialog_view.h"
#include "games/unblock/popup_replay_hint.h"
#include "games/unblock/popup_unlock_level.h"

using namespace Game_UnblockSlide;
using namespace screen_layout;

namespace unblock_scene {

// root starts empty; NewDialogView fills it through the reference and returns the card, so it must
// run before anything is added to root. The popup component goes on root, the widgets on the card.
std::unique_ptr<GameObject> BuildPopupUnlockLevel() {
  std::unique_ptr<GameObject> root;
  GameObject* card = NewDialogView(root, "UnblockPopupUnlockLevel", {860, 700});
  auto* popup = root->AddComponent<UnBlock_PopupUnlockLevel>();
  AddText(card, "Locked level", UiStyle::kHeadingSize, UiPalette::text, {0, 240}, {800, 110}, true);
  Label* line = UiStyle::AddLabel(card, "Watch a short video to unlock this level now.",
                                  UiStyle::kBodySize, UiPalette::textMuted, {720, 200});
  Place(line, {0, 60});
  // The popup's fields are how its component reaches the two buttons; no click handler is attached
  // here. With centres 380 apart and widths of 340, they leave a gap of 40.
  popup->buttonCancel =
      AddButton(card, "Cancel", "Cancel", {340, 150}, UiPalette::textMuted, {-190, -200});
  popup->buttonUnlock =
      AddButton(card, "Unlock", "Unlock", {340, 150}, UiPalette::success, {190, -200});
  return root;
}

std::unique_ptr<GameObject> BuildPopupReplayHint() {
  std::unique_ptr<GameObject> root;
  GameObject* card = NewDialogView(root, "UnblockPopupReplayHint", {860, 640});
  auto* popup = root->AddComponent<UnBlock_PopupReplayHint>();
  AddText(card, "That's the way out!", UiStyle::kHeadingSize, UiPalette::text, {0, 210}, {800, 110},
          true);
  Label* line = UiStyle::AddLabel(card, "Watch it again, or try it yourself.", UiStyle::kBodySize,
                                  UiPalette::textMuted, {720, 140});
  Place(line, {0, 50});
  popup->buttonReplay =
      AddButton(card, "Replay", "Replay", {340, 150}, UiPalette::primary, {-190, -180});
  // The object is named "Stop", after the field it fills, while the caption the player reads is
  // "Play". Code that looks the button up by name must use the first.
  popup->buttonStop = AddButton(card, "Stop", "Play", {340, 150}, UiPalette::success, {190, -180});
  return root;
}

}  // namespace unblock_scene
