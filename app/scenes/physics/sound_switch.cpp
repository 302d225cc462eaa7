// The physics game's round sound switch, on the home and pause screens.

#include "app/scenes/icons.h"
#include "app/scenes/physics/physics_screens.h"
#include "games/physics/button_sound_status.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/keep_clear.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

using namespace GameBrainPhysics;

namespace physics_scene {

GameObject* AddSoundSwitch(GameObject* parent, Vec2 at, float size) {
  // Must come before the Sprites::Get calls below, which look up the sound icons by name.
  icons::Register();
  GameObject* holder = UiStyle::AddUiObject(parent, "SoundButton", {size, size});
  holder->GetComponent<RectTransform>()->anchoredPosition = at;
  holder->AddComponent<KeepClear>();  // ad panels leave the switch in sight
  // The shadow is added before the face so that it lies beneath it, and is moved down by
  // kShadowDrop so its lower edge shows.
  Image* shadow =
      UiStyle::AddImage(holder, "Shadow", {size, size}, UiPalette::shadow, Sprites::Circle(150));
  shadow->GetComponent<RectTransform>()->anchoredPosition = {0, -UiStyle::kShadowDrop};
  shadow->raycastTarget = false;
  Image* face =
      UiStyle::AddImage(holder, "Face", {size, size}, UiPalette::surface, Sprites::Circle(150));
  // The icon scales with the switch: a size of 100 gives an icon 64 wide. It gets no sprite here,
  // only the two choices handed to the status component below.
  Image* icon = UiStyle::AddImage(holder, "Icon", {size * 0.64f, size * 0.64f}, UiPalette::primary);
  icon->raycastTarget = false;
  // The button sits on the holder, while the face is the one image that takes presses; shadow and
  // icon have raycasts turned off.
  holder->AddComponent<Button>()->targetGraphic = face;
  auto* status = holder->AddComponent<BrainPhysics_ButtonSoundStatus>();
  status->imageButton = icon;
  status->spriteOn = Sprites::Get(icons::kSoundOn);
  status->spriteOff = Sprites::Get(icons::kSoundOff);
  return holder;
}

}  // namespace physics_scene
