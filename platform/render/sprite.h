#pragma once
// Sprites: a region of a texture with a pivot, a size in world units (pixelsPerUnit) and an
// optional 9-slice border. `Sprites` is the process-wide registry: PNGs from assets/sprites/
// loaded on first use, and flat shapes made by code (white, so a tint colours them).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math.h"

class Texture;

struct SpriteRect {
  int x = 0, y = 0, w = 0, h = 0;
};

// Left, bottom, right, top insets in texture pixels; all zero means "not sliced".
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

class Sprite {
 public:
  std::shared_ptr<Texture> texture;  // nullptr: a missing sprite, which draws nothing
  SpriteRect rect;
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  SpriteBorder border;
  std::string name;

  // Size in world units.
  Vec2 size() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
  bool IsMissing() const { return texture == nullptr; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

class Sprites {
 public:
  // A registered sprite, else assets/sprites/<name>.png. An unknown name logs one error and
  // gives a missing sprite (never nullptr), so callers need no check and nothing is drawn.
  static SpritePtr Get(const std::string& name);
  static bool Has(const std::string& name);
  // Registers (or replaces) a sprite under its name.
  static void Register(const std::string& name, SpritePtr sprite);
  // Drops a sprite from the registry; whoever holds it keeps it until they let go.
  static void Forget(const std::string& name);
  // Whole-texture sprite from RGBA pixels (row major, 4 bytes each).
  static SpritePtr FromPixels(const std::string& name, int width, int height,
                              const unsigned char* rgba, SpriteBorder border = {});

  // A sprite whose RGBA pixels (`width` x `height`, row major) `paint` makes when it is first
  // drawn; registered under its name at once.
  static SpritePtr Deferred(const std::string& name, int width, int height, float pixelsPerUnit,
                            Vec2 pivot, std::function<std::vector<unsigned char>()> paint);

  // Anti-aliased white shapes, registered as "shape/rounded/<w>x<h>/<r>", "shape/circle/<d>".
  // The rounded rectangle is 9-sliced by its radius, so one sprite serves any size of panel.
  static SpritePtr RoundedRect(int width, int height, int radius);
  static SpritePtr Circle(int diameter);
  // A 4x4 white square: a plain tinted rectangle.
  static SpritePtr White();

  // Folder of shipped art; default the shipped sprites folder (AssetLocator).
  static void SetFolder(const std::string& folder);
  static const std::string& folder();
  // Forgets every sprite (tests).
  static void Clear();
};
