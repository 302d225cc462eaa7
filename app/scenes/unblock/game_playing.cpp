// The play screen over the board, with the in-game face picker.

#include "app/scenes/unblock/screens.h"
#include "core/banner_strip.h"
#include "games/unblock/button_auto_play.h"
#include "games/unblock/item_ui_face_game_play.h"
#include "games/unblock/menu_game_playing.h"
#include "games/unblock/panel_choose_face_in_game.h"
#include "games/unblock/stars_group.h"

using namespace Game_UnblockSlide;
using namespace screen_layout;

namespace unblock_scene {

// Starts from a plain canvas and not from NewScreen: the board is drawn in the world under every
// canvas, and the two-tone background would cover it.
std::unique_ptr<GameObject> BuildMenuGamePlaying() {
  auto root = UiStyle::NewCanvas("UnblockMenuGamePlaying");
  GameObject* view = root.get();
  auto* menu = view->AddComponent<UnBlock_MenuGamePlaying>();
  menu->buttonBack = AddLightButton(view, "Back", "\xE2\x80\xB9 Home", {270, 130}, {});
  Pin(menu->buttonBack.get(), {0, 1}, {185, -125});
  menu->textLevel =
      AddText(view, "Level 1", UiStyle::kHeadingSize, UiPalette::text, {}, {520, 110}, true);
  // Moved 100 units right of the middle to clear the back button. In a view 1080 wide the label's
  // box starts at 380, and the button ends at 320.
  Pin(menu->textLevel.get(), {0.5f, 1}, {100, -125});

  GameObject* counter = UiStyle::AddPanel(view, {620, 250});
  // The panel ends 520 units below the top. In a view 1920 high that is 1400 from the bottom, just
  // above the board's kFreeTop of 1370, so moving or enlarging it means checking that limit too.
  Pin(counter->GetComponent<RectTransform>(), {0.5f, 1}, {0, -395});
  AddText(counter, "MOVES", UiStyle::kSmallSize, UiPalette::textMuted, {-150, 72}, {260, 60});
  menu->textMoveCount =
      AddText(counter, "0", UiStyle::kTitleSize, UiPalette::primary, {-150, -20}, {260, 120}, true);
  menu->textBestMove = AddText(counter, "Best: -/0", UiStyle::kSmallSize, UiPalette::textMuted,
                               {140, -60}, {320, 60});
  GameObject* starHolder = UiStyle::AddUiObject(counter, "Stars", {300, 120});
  Place(starHolder, {140, 30});
  auto* stars = starHolder->AddComponent<UnBlock_StarsGroup>();
  stars->stars = AddStars(starHolder, 70, 84, {0, 0});
  menu->starGroup = stars;

  GameObject* buttons = UiStyle::AddUiObject(view, "ButtonsIngame", {1000, 170});
  Pin(buttons->GetComponent<RectTransform>(), {0.5f, 0}, {0, 250});
  // The button row, the face picker and the stop button each carry this component, so that the
  // blocks at the bottom edge move alike when a banner shows.
  buttons->AddComponent<BannerStrip>();
  menu->buttonRestart =
      AddButton(buttons, "Restart", "Restart", {300, 150}, UiPalette::accent, {-320, 0});
  menu->buttonHint = AddButton(buttons, "Hint", "Hint", {300, 150}, UiPalette::success, {0, 0});
  Button* autoPlay =
      AddButton(buttons, "AutoPlay", "Auto", {300, 150}, UiPalette::purple, {320, 0});
  autoPlay->gameObject()->AddComponent<UnBlock_ButtonAutoPlay>();
  menu->buttonAutoPlay = autoPlay;
  // A child of the button row, so it moves and hides together with it.
  menu->textAutoPlayLocked = AddText(buttons, "Auto opens after the hint", UiStyle::kSmallSize,
                                     UiPalette::textMuted, {0, 120}, {900, 56});
  menu->buttonsIngame = buttons;
  GameObject* faces = UiStyle::AddUiObject(view, "PanelChooseFace", {1040, 130});
  // The picker reaches from 20 to 150 above the bottom edge, and the button row starts at 165.
  Pin(faces->GetComponent<RectTransform>(), {0.5f, 0}, {0, 85});
  faces->AddComponent<BannerStrip>();
  auto* panel = faces->AddComponent<UnBlock_PanelChooseFaceInGame>();
  panel->panelItems = faces;
  panel->uiItemTemplate = kItemFaceGamePlay;
  // Items are 128 wide but their selection rings are 136, so a pitch of 142 keeps 6 units between
  // neighbouring rings.
  panel->itemPitch = 142;
  // Stands where the button row stands, but as a child of the view, so it can stay visible while
  // buttonsIngame is hidden.
  menu->buttonStopHint =
      AddButton(view, "StopHint", "Stop hint", {480, 150}, UiPalette::danger, {});
  Pin(menu->buttonStopHint.get(), {0.5f, 0}, {0, 250});
  menu->buttonStopHint->gameObject()->AddComponent<BannerStrip>();
  return root;
}

std::unique_ptr<GameObject> BuildFaceGamePlayItem() {
  auto item = GameObject::New("FaceItem");
  item->AddComponent<RectTransform>()->sizeDelta = {128, 110};
  // Added before the tile so that it lies behind it. It is 16 units larger each way, which shows
  // as an even rim of 8 around the tile.
  Image* ring = UiStyle::AddImage(item.get(), "Select", {136, 118}, UiPalette::warning,
                                  UiStyle::RoundedSprite(30));
  ring->raycastTarget = false;
  Image* tile = UiStyle::AddImage(item.get(), "Tile", {120, 102}, UiPalette::surface,
                                  UiStyle::RoundedSprite(26));
  auto* component = item->AddComponent<UnBlock_ItemUIFaceGamePlay>();
  Image* face = UiStyle::AddImage(tile->gameObject(), "Face", {96, 48}, Color::White());
  face->preserveAspect = true;
  face->raycastTarget = false;
  component->imageFace = face;
  component->imageSelect = ring->gameObject();
  // The tile is the graphic that takes the taps; the ring and the face have raycasts off so they
  // do not catch them.
  item->AddComponent<Button>()->targetGraphic = tile;
  return item;
}

}  // namespace unblock_scene
