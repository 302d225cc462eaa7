/*
 * Small helpers that screens are assembled from: they create sprites, labels, buttons and whole
 * screen roots, and set their position in the same call. The widget helpers build on UiStyle and
 * then adjust its result, and they position through Place, which expects the object to have a
 * RectTransform. Children belong to the parent passed in, so the returned pointers do not own
 * anything; NewScreen is the exception and gives its root to the caller.
 */
#include "app/scenes/screen_layout.h"

#include "core/menu_transition.h"
#include "platform/engine/game_object.h"
#include "platform/render/cached_layer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

namespace screen_layout {

GameObject* AddSprite(GameObject* parent, const std::string& name, SpritePtr sprite, int order,
                      Color color) {
  GameObject* object = GameObject::Create(name, parent);
  auto* renderer = object->AddComponent<SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->sortingOrder = order;
  renderer->color = color;
  return object;
}

void Place(Component* widget, Vec2 position) {
  widget->GetComponent<RectTransform>()->anchoredPosition = position;
}
void Place(GameObject* object, Vec2 position) {
  object->GetComponent<RectTransform>()->anchoredPosition = position;
}
// Both anchors are the same point, so the widget keeps its own size and position becomes an offset
// from that point. An anchor of {1, 1} with position {-50, -50}, for example, places it 50 units
// in from the top right corner.
void Pin(Component* widget, Vec2 anchor, Vec2 position) {
  auto* rect = widget->GetComponent<RectTransform>();
  rect->SetAnchors(anchor, anchor);
  rect->anchoredPosition = position;
}

Label* AddText(GameObject* parent, const std::string& text, float size, Color color, Vec2 at,
               Vec2 box, bool bold) {
  Label* label = UiStyle::AddLabel(parent, text, size, color, box);
  label->bold = bold;
  // Text stays on one line, so a string longer than the box is not broken to fit its width.
  label->wrapping = false;
  Place(label, at);
  return label;
}

Button* AddButton(GameObject* parent, const std::string& name, const std::string& text, Vec2 size,
                  Color color, Vec2 at) {
  Button* button = UiStyle::AddButton(parent, text, size, color);
  // UiStyle::AddButton takes only the visible text, so the object's name is set afterwards and can
  // differ from the caption.
  button->gameObject()->SetName(name);
  Place(button, at);
  return button;
}

Button* AddLightButton(GameObject* parent, const std::string& name, const std::string& text,
                       Vec2 size, Vec2 at) {
  Button* button = AddButton(parent, name, text, size, UiPalette::surface, at);
  // The label colour is changed after building, as the button is made by the same path as the
  // coloured ones and the light surface needs dark text.
  for (Label* label : button->gameObject()->GetComponentsInChildren<Label>()) {
    label->color = UiPalette::text;
  }
  return button;
}

// The root is in no scene yet; the caller has to keep it or add it to one. It already carries the
// CanvasGroup that AddFade needs.
std::unique_ptr<GameObject> NewScreen(const std::string& name) {
  auto root = UiStyle::NewCanvas(name);
  root->AddComponent<CanvasGroup>();
  Image* lower = UiStyle::AddImage(root.get(), "Background", {}, UiPalette::background);
  lower->GetComponent<RectTransform>()->Stretch();
  Image* upper = UiStyle::AddImage(root.get(), "BackgroundTop", {}, UiPalette::backgroundAlt);
  auto* upperRect = upper->GetComponent<RectTransform>();
  upperRect->SetAnchors({0, 0.8f}, {1, 1});
  upperRect->sizeDelta = {0, 0};
  upper->raycastTarget = false;
  return root;
}

void AddFade(GameObject* root) {
  // Roots from NewScreen already have a group, while a plain canvas may not; the test avoids
  // adding a second one.
  if (!root->GetComponent<CanvasGroup>()) root->AddComponent<CanvasGroup>();
  // while it fades, the screen is one faded picture
  root->AddComponent<CachedLayer>()->whileAnimating = true;
  auto* animator = root->AddComponent<Animator>();
  // The length is given twice, for the state and for its fade, and the two must be changed
  // together or the state would end before or after the fade does.
  animator->AddState("Show", 0.18f, AnimatorStates::FadeIn(0.18f));
  animator->AddState("Hide", 0.12f, AnimatorStates::FadeOut(0.12f));
  root->AddComponent<MenuTransition>();
}

}  // namespace screen_layout
