/*
 * Builds the promotion's interface in code and keeps it in step with CrossPromotionManager. Add
 * makes a root with its own canvas, holding a chat head and a hidden popup with a dim layer and
 * two panels. Clicks on the head, the dim layer and the close buttons reach the entry through
 * handles and open or close the popup. Update belongs to the root, not the head, so it can bring
 * back a head it has hidden.
 */
#include "promotion/promotion_entry.h"

#include "platform/gif/animated_gif_player.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"
#include "promotion/cross_promotion_manager.h"
#include "promotion/gif_player.h"
#include "promotion/promotion_button.h"
#include "promotion/promotion_panel.h"
#include "promotion/promotion_panel_controller.h"
#include "promotion/ui_chat_head.h"

namespace {

constexpr float kHeadSize = 170;
// Above the screen it sits on, below the dialogs.
constexpr int kSortingOrder = 50;

// The object must have a RectTransform, as the lookup's result is used directly.
void Place(GameObject* object, Vec2 position) {
  object->GetComponent<RectTransform>()->anchoredPosition = position;
}

// Holds what differs between the two panels, so BuildPanel makes both with the same parts and
// wiring.
struct PanelLayout {
  Vec2 size;
  float titleY;
  Vec2 iconAt;
  float iconSize;
  Vec2 nameAt;
  Vec2 nameSize;
  TextAlignment nameAlignment;
  Vec2 gifAt;
  Vec2 gifSize;
  float buttonY;
};

// Upright games show a tall animation, others a wide one.
constexpr PanelLayout kPortrait{
    {780, 1240},           545,       {0, 350},   200, {0, 200}, {700, 90},
    TextAlignment::Center, {0, -150}, {520, 520}, -510};
constexpr PanelLayout kLandscape{{960, 940}, 395,        {-340, -250},        150,
                                 {70, -250}, {560, 110}, TextAlignment::Left, {0, 80},
                                 {880, 495}, -390};

// Adds the parts, then hands those that depend on the game to a PromotionPanel; the name label
// starts out empty.
PromotionPanel* BuildPanel(GameObject* parent, const char* name, const PanelLayout& layout,
                           Handle<PromotionEntry> entry) {
  GameObject* root = UiStyle::AddPanel(parent, layout.size);
  root->SetName(name);
  Label* title = UiStyle::AddLabel(root, "More games", UiStyle::kHeadingSize, UiPalette::text,
                                   {layout.size.x - 200, 110});
  title->bold = true;
  Place(title->gameObject(), {0, layout.titleY});

  Button* close = UiStyle::AddButton(root, "X", {110, 110}, UiPalette::textMuted);
  close->gameObject()->SetName("Close");
  // The button's centre lies 80 in from the right and top edges: (310, 540) for the 780 by 1240
  // panel. As the button is 110 wide, 25 remain to the edge.
  Place(close->gameObject(), {layout.size.x / 2 - 80, layout.size.y / 2 - 80});
  // Captures a handle rather than a pointer and tests it at the click, so a click that comes after
  // the entry is gone does nothing.
  close->AddOnClick([entry] {
    if (PromotionEntry* live = entry.get()) live->ClosePanel();
  });

  Image* icon = UiStyle::AddImage(root, "Icon", {layout.iconSize, layout.iconSize}, Color::White());
  icon->preserveAspect = true;
  icon->raycastTarget = false;
  Place(icon->gameObject(), layout.iconAt);

  Label* gameName =
      UiStyle::AddLabel(root, "", UiStyle::kBodySize, UiPalette::text, layout.nameSize);
  gameName->bold = true;
  gameName->alignment = layout.nameAlignment;
  Place(gameName->gameObject(), layout.nameAt);

  Image* animation = UiStyle::AddImage(root, "Animation", layout.gifSize, Color::White());
  animation->preserveAspect = true;
  animation->raycastTarget = false;
  Place(animation->gameObject(), layout.gifAt);
  auto* player = animation->gameObject()->AddComponent<AnimatedGifPlayer>();
  player->autoPlay = false;  // GifPlayer::Init starts it once the file is known
  auto* gif = animation->gameObject()->AddComponent<GifPlayer>();
  // Names the player outright, so GifPlayer::Init need not look for one on its object.
  gif->AnimatedGifPlayer = player;

  Button* download = UiStyle::AddButton(root, "Play now", {460, 140}, UiPalette::success);
  download->gameObject()->SetName("Download");
  Place(download->gameObject(), {0, layout.buttonY});
  // PromotionButton finds the Button on its own object at Start and adds the click there, which is
  // why none is added here.
  download->gameObject()->AddComponent<PromotionButton>();

  auto* panel = root->AddComponent<PromotionPanel>();
  panel->textName = gameName;
  panel->imageIcon = icon;
  panel->gifPlayer = gif;
  panel->buttonDownload = download;
  return panel;
}

void BuildHead(GameObject* root, PromotionEntry* entry) {
  GameObject* head = UiStyle::AddUiObject(root, "ChatHead", {kHeadSize, kHeadSize});
  // Puts the head's centre half its width in from the side, so its outer edge meets the edge of
  // the reference width.
  float edge = Canvas::kReferenceWidth / 2 - kHeadSize / 2;
  Place(head, {edge, 560});
  // first, so the press and release reach the head, which hands them to its button
  auto* chatHead = head->AddComponent<UIChatHead>();
  Image* shadow = UiStyle::AddImage(head, "Shadow", {kHeadSize, kHeadSize}, UiPalette::shadow,
                                    Sprites::Circle(static_cast<int>(kHeadSize)));
  Place(shadow->gameObject(), {0, -UiStyle::kShadowDrop});
  shadow->raycastTarget = false;
  Image* face = UiStyle::AddImage(head, "Face", {kHeadSize, kHeadSize}, UiPalette::surface,
                                  Sprites::Circle(static_cast<int>(kHeadSize)));
  Image* icon = UiStyle::AddImage(head, "Icon", {kHeadSize - 40, kHeadSize - 40}, Color::White());
  icon->preserveAspect = true;
  icon->raycastTarget = false;
  // two short lines, so the caption stays on screen at the side edge
  Label* caption = UiStyle::AddLabel(head, "More\ngames", UiStyle::kSmallSize * 0.75f,
                                     UiPalette::text, {kHeadSize, 80});
  caption->bold = true;
  caption->wrapping = false;
  // The caption's centre comes to -133; being 80 high, it spans -93 to -173, just under the head's
  // lower edge at -85.
  Place(caption->gameObject(), {0, -kHeadSize / 2 - 48});

  auto* button = head->AddComponent<Button>();
  button->targetGraphic = face;
  chatHead->cacheButton = button;
  Handle<PromotionEntry> self = entry;
  button->AddOnClick([self] {
    if (PromotionEntry* live = self.get()) live->OpenPanel();
  });
  entry->head = head;
  entry->headIcon = icon;
  // Starts hidden; Update shows it once a game is chosen.
  head->SetActive(false);
}

}  // namespace

GameObject* PromotionEntry::Add(GameObject* screen) {
  GameObject* root = UiStyle::AddUiObject(screen, kObjectName);
  root->GetComponent<RectTransform>()->Stretch();
  auto* canvas = root->AddComponent<Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = kSortingOrder;
  auto* entry = root->AddComponent<PromotionEntry>();
  BuildHead(root, entry);

  GameObject* popup = UiStyle::AddUiObject(root, "PromotionPopup");
  popup->GetComponent<RectTransform>()->Stretch();
  Image* dim = UiStyle::AddDim(popup);
  Handle<PromotionEntry> self = entry;
  dim->gameObject()->AddComponent<Button>()->AddOnClick([self] {
    if (PromotionEntry* live = self.get()) live->ClosePanel();
  });
  GameObject* panels = UiStyle::AddUiObject(popup, "Panels");
  panels->GetComponent<RectTransform>()->Stretch();
  auto* controller = panels->AddComponent<PromotionPanelController>();
  controller->panelPotrait = BuildPanel(panels, "PanelPortrait", kPortrait, self);
  controller->panelLandscape = BuildPanel(panels, "PanelLandscape", kLandscape, self);
  // Called once both panel fields are set and before the popup is hidden.
  controller->Init();
  entry->popup = popup;
  popup->SetActive(false);
  return root;
}

void PromotionEntry::OpenPanel() {
  CrossPromotionManager* manager = CrossPromotionManager::Instance();
  // Makes the same test as Update, so the popup stays shut while no game is chosen.
  if (!manager || !manager->IsHavePromotion()) return;
  if (GameObject* view = popup.get()) view->SetActive(true);
}

void PromotionEntry::ClosePanel() {
  if (GameObject* view = popup.get()) view->SetActive(false);
}

void PromotionEntry::Update() {
  CrossPromotionManager* manager = CrossPromotionManager::Instance();
  bool has = manager && manager->IsHavePromotion();
  // Runs every frame, so SetActive is called just when the state differs.
  if (GameObject* view = head.get(); view && view->activeSelf() != has) view->SetActive(has);
  if (!has) {
    // Shuts a popup still open when the manager or its game is gone.
    ClosePanel();
    return;
  }
  // Skips the icon work until the manager's number moves. It grows once when the game is chosen,
  // when the sprite may still be null and the image is hidden, and again when the icon is loaded,
  // which shows it.
  if (manager->revision() == shownRevision_) return;
  shownRevision_ = manager->revision();
  if (Image* icon = headIcon.get()) {
    icon->sprite = manager->GetPromoGameIcon();
    icon->gameObject()->SetActive(icon->sprite != nullptr);
  }
}
