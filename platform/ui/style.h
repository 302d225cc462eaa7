#pragma once
// The look shared by every screen: a warm, flat palette, font sizes that read at 540x960 and
// 1080x1920, and factories for the common pieces (canvas, panel, button, labels). Sizes are
// canvas units of the 1080x1920 reference.

#include <memory>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/render/sprite.h"

class Button;
class Image;
class Label;
class RectTransform;

// 0xRRGGBB to a colour.
constexpr Color Rgb(int rgb, float a = 1) {
  return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, a};
}

struct UiPalette {
  static constexpr Color background = Rgb(0xFDF6EC);     // warm cream
  static constexpr Color backgroundAlt = Rgb(0xEAF2FB);  // pale sky
  static constexpr Color surface = Rgb(0xFFFFFF);
  static constexpr Color surfaceAlt = Rgb(0xF3EEE6);
  static constexpr Color primary = Rgb(0x4D8AF0);  // blue
  static constexpr Color accent = Rgb(0xFF8A4C);   // orange
  static constexpr Color success = Rgb(0x34C18A);  // green
  static constexpr Color warning = Rgb(0xFFC53D);  // sun yellow, also coins and stars
  static constexpr Color danger = Rgb(0xF0566A);   // coral red
  static constexpr Color purple = Rgb(0x8C6FF0);
  static constexpr Color text = Rgb(0x2E3A59);  // ink
  static constexpr Color textMuted = Rgb(0x8A94AD);
  static constexpr Color textOnColor = Rgb(0xFFFFFF);
  static constexpr Color overlay = Rgb(0x1C2333, 0.55f);  // dims what lies behind a dialog
  static constexpr Color shadow = Rgb(0x1C2333, 0.16f);

  // The shade under a coloured face (button sides, pressed look).
  static constexpr Color Darken(Color c, float k = 0.78f) {
    return {c.r * k, c.g * k, c.b * k, c.a};
  }
};

class UiStyle {
 public:
  static constexpr float kTitleSize = 96;
  static constexpr float kHeadingSize = 72;
  static constexpr float kBodySize = 52;
  static constexpr float kSmallSize = 40;
  static constexpr float kButtonTextSize = 60;
  static constexpr float kCornerRadius = 40;
  static constexpr float kButtonHeight = 150;
  static constexpr float kShadowDrop = 12;

  // A rounded rectangle sliced by `radius`, for any size of panel or button.
  static SpritePtr RoundedSprite(float radius = kCornerRadius);

  // A detached root canvas filling the view (dialog templates start from one).
  static std::unique_ptr<GameObject> NewCanvas(const std::string& name, int sortingOrder = 0);
  // A child object with a rect transform, centred with `size`.
  static GameObject* AddUiObject(GameObject* parent, const std::string& name,
                                 Vec2 size = {100, 100});
  // A flat or sprite image filling a new child of `size`.
  static Image* AddImage(GameObject* parent, const std::string& name, Vec2 size, Color color,
                         SpritePtr sprite = nullptr);
  // A full-view dimmer that also blocks presses to what lies behind.
  static Image* AddDim(GameObject* parent, Color color = UiPalette::overlay);
  // A rounded card with a soft shadow; add content to the returned object.
  static GameObject* AddPanel(GameObject* parent, Vec2 size, Color color = UiPalette::surface);
  // A rounded button with a darker base, a bold label and a press that sinks the face.
  static Button* AddButton(GameObject* parent, const std::string& text, Vec2 size,
                           Color color = UiPalette::primary);
  static Label* AddLabel(GameObject* parent, const std::string& text, float fontSize = kBodySize,
                         Color color = UiPalette::text, Vec2 size = {900, 120});
  static Label* AddTitle(GameObject* parent, const std::string& text,
                         Color color = UiPalette::text);
};
