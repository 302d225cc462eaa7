/*
 * Builds ready-made UI pieces from objects with a RectTransform plus an Image or a Label.
 * AddUiObject is the base step: AddImage and AddLabel put a component on its result, and the dim,
 * panel, button and title are composed from those. The parent owns what is added, so the returned
 * raw pointers own nothing, and `parent` must not be null. Children are added back to front,
 * because later siblings lie over earlier ones.
 */
#include "platform/ui/style.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

SpritePtr UiStyle::RoundedSprite(float radius) {
  int r = std::max(1, static_cast<int>(std::lround(radius)));
  // Two corners plus 4 in the middle to stretch: radius 40 gives an 84x84 sprite.
  return Sprites::RoundedRect(2 * r + 4, 2 * r + 4, r);
}

std::unique_ptr<GameObject> UiStyle::NewCanvas(const std::string& name, int sortingOrder) {
  auto root = GameObject::New(name);
  auto* canvas = root->AddComponent<Canvas>();
  canvas->sortingOrder = sortingOrder;
  root->AddComponent<RectTransform>()->Stretch();
  return root;
}

GameObject* UiStyle::AddUiObject(GameObject* parent, const std::string& name, Vec2 size) {
  GameObject* object = parent->AddChild(GameObject::New(name));
  object->AddComponent<RectTransform>()->sizeDelta = size;
  return object;
}

Image* UiStyle::AddImage(GameObject* parent, const std::string& name, Vec2 size, Color color,
                         SpritePtr sprite) {
  auto* image = AddUiObject(parent, name, size)->AddComponent<Image>();
  image->color = color;
  image->sprite = std::move(sprite);
  return image;
}

Image* UiStyle::AddDim(GameObject* parent, Color color) {
  Image* dim = AddImage(parent, "Dim", {}, color);
  dim->GetComponent<RectTransform>()->Stretch();
  return dim;
}

GameObject* UiStyle::AddPanel(GameObject* parent, Vec2 size, Color color) {
  GameObject* panel = AddUiObject(parent, "Panel", size);
  Image* shadow = AddImage(panel, "Shadow", {}, UiPalette::shadow, RoundedSprite());
  auto* shadowRect = shadow->GetComponent<RectTransform>();
  shadowRect->Stretch();
  // 12 * 1.5 = 18 units lower, which leaves a strip showing under the face.
  shadowRect->anchoredPosition = {0, -kShadowDrop * 1.5f};
  shadow->raycastTarget = false;
  Image* face = AddImage(panel, "Face", {}, color, RoundedSprite());
  face->GetComponent<RectTransform>()->Stretch();
  return panel;
}

Button* UiStyle::AddButton(GameObject* parent, const std::string& text, Vec2 size, Color color) {
  GameObject* root = AddUiObject(parent, "Button", size);
  // Two corners must fit in the height: a button 60 high gets a radius of 30, not 40.
  float radius = std::min(kCornerRadius, size.y / 2);
  Image* base = AddImage(root, "Base", {}, UiPalette::Darken(color), RoundedSprite(radius));
  auto* baseRect = base->GetComponent<RectTransform>();
  baseRect->Stretch();
  baseRect->anchoredPosition = {0, -kShadowDrop};
  Image* face = AddImage(root, "Face", {}, color, RoundedSprite(radius));
  face->GetComponent<RectTransform>()->Stretch();
  // A child of the face, so the text sinks with it on a press. The font is 60 at a height of 150
  // and 42 at a height of 100.
  Label* label = AddLabel(face->gameObject(), text, std::min(kButtonTextSize, size.y * 0.42f),
                          UiPalette::textOnColor);
  label->bold = true;
  label->wrapping = false;
  label->GetComponent<RectTransform>()->Stretch(12);
  auto* button = root->AddComponent<Button>();
  button->targetGraphic = face;
  button->pressedVisual = face->gameObject();
  // Sinks 9 of the base's 12 units, so 3 still show while pressed.
  button->pressedOffset = {0, -kShadowDrop * 0.75f};
  button->pressedTint = {0.93f, 0.93f, 0.95f, 1};
  return button;
}

Label* UiStyle::AddLabel(GameObject* parent, const std::string& text, float fontSize, Color color,
                         Vec2 size) {
  auto* label = AddUiObject(parent, "Label", size)->AddComponent<Label>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  return label;
}

Label* UiStyle::AddTitle(GameObject* parent, const std::string& text, Color color) {
  Label* title = AddLabel(parent, text, kTitleSize, color, {960, 160});
  title->bold = true;
  // The pivot stays centred, so the 160-unit title straddles the parent's top edge until
  // anchoredPosition lowers it; -80 puts it flush.
  title->GetComponent<RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
  return title;
}
