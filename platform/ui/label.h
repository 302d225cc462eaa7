#pragma once
// Text in its rectangle, with rich text (see RichText): colour spans, inline sprites drawn at
// the text height, line breaks; wrapped at the rect's width when `wrapping` is on. The laid
// out text is cached, so an unchanged label costs nothing but its draw calls.

#include <compare>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

class Texture;

enum class TextAlignment {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
};

class Label : public Graphic {
 public:
  Label() { raycastTarget = false; }  // text seldom takes input; a button's image does

  std::string text;
  float fontSize = 52;  // canvas units
  bool bold = false;
  TextAlignment alignment = TextAlignment::Center;
  bool wrapping = true;
  bool richText = true;

  void SetText(std::string value) { text = std::move(value); }
  // Size the text takes in canvas units, laid out without wrapping.
  Vec2 GetPreferredSize() const;
  void Draw(const UiDrawArgs& args) override;

  // One placed piece of laid out text, in pixels from the text block's top-left (y down).
  struct Piece {
    std::shared_ptr<Texture> texture;  // text run
    SpritePtr sprite;                  // or an inline sprite
    float x = 0, y = 0, w = 0, h = 0;
    bool hasColor = false;
    Color color;
  };
  struct Layout {
    std::vector<Piece> pieces;
    float width = 0, height = 0;     // of the whole block, pixels
    std::vector<float> lineWidths;   // pixels, per line
    std::vector<size_t> lineStarts;  // first piece of each line
  };
  // Lays out `text` at `pixelSize` (no wrapping when maxWidth <= 0).
  static Layout Build(const std::string& text, bool rich, bool bold, int pixelSize, float maxWidth);

 private:
  struct Key {
    std::string text;
    float fontSize = 0;
    bool bold = false, rich = true, wrap = true;
    int pixelSize = 0;
    int wrapWidth = 0;
    auto operator<=>(const Key&) const = default;
  };
  // Laid out once for every label showing the same text at the same size (a list's stars,
  // the numbers of its recycled rows): shaping text is the costliest part of a list's first
  // frame. Kept while a label shows it.
  static std::shared_ptr<const Layout> SharedLayout(const Key& key);

  Key cachedKey_;
  std::shared_ptr<const Layout> cached_;
};
