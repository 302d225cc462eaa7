#include "platform/render/sprite.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <vector>

#include "platform/assets/asset_locator.h"
#include "platform/engine/log.h"
#include "platform/render/pixel_format.h"
#include "platform/render/texture.h"

namespace {

struct Registry {
  std::map<std::string, SpritePtr> sprites;
  std::string folder;
};

Registry& Reg() {
  static Registry registry;
  return registry;
}

std::string DefaultFolder() {
  return AssetLocator::Path("sprites");
}

SpritePtr MakeMissing(const std::string& name) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  return sprite;
}

SpritePtr WholeTexture(const std::string& name, SDL_Surface* surface, SpriteBorder border) {
  auto texture = std::make_shared<Texture>(surface, name);
  if (texture->width() == 0) return MakeMissing(name);
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = texture;
  sprite->rect = {0, 0, texture->width(), texture->height()};
  sprite->border = border;
  sprite->name = name;
  return sprite;
}

// Coverage of a pixel centre by a rounded rectangle, from its signed distance.
float RoundedCoverage(float px, float py, float w, float h, float r) {
  float qx = std::fabs(px - w / 2) - (w / 2 - r);
  float qy = std::fabs(py - h / 2) - (h / 2 - r);
  // off the corners one term is zero and the distance is the other, exactly as hypot gives it
  float outside = qx > 0 && qy > 0 ? std::hypot(qx, qy) : std::max(qx, 0.0f) + std::max(qy, 0.0f);
  float dist = outside + std::min(std::max(qx, qy), 0.0f) - r;
  return std::clamp(0.5f - dist, 0.0f, 1.0f);
}

unsigned char CoverageAlpha(float cover) {
  return static_cast<unsigned char>(std::lround(cover * 255));
}

// One row of white pixels with the shape's coverage as alpha; its right half mirrors the left.
void PaintRow(unsigned char* row, int y, int w, int h, float r) {
  for (int x = 0; x < w; ++x) {
    unsigned char* p = row + static_cast<size_t>(x) * 4;
    p[0] = p[1] = p[2] = 255;
    const int mirror = w - 1 - x;
    p[3] = mirror < x ? row[static_cast<size_t>(mirror) * 4 + 3]
                      : CoverageAlpha(RoundedCoverage(x + 0.5f, y + 0.5f, static_cast<float>(w),
                                                      static_cast<float>(h), r));
  }
}

// Whether row y lies between the corners, where (for a radius of half a pixel or more) a
// pixel's coverage does not depend on the row: every such row is the same.
bool BetweenCorners(int y, int h, float r) {
  const float qy = std::fabs(y + 0.5f - h / 2.0f) - (h / 2.0f - r);
  return r >= 0.5f && qy <= 0;
}

SpritePtr MakeShape(const std::string& name, int w, int h, float r, bool sliced) {
  // painted straight into the surface, the rows between the corners copied from the first of
  // them and the lower half from the upper: code-drawn panels are made when a screen first
  // shows them. White with alpha has the same bytes in either channel order, so it is painted
  // in the drawing format, not converted to it pixel by pixel (a board's plate: a millisecond).
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kDrawPixelFormat);
  if (!surface) {
    Log::Error("cannot make sprite " + name + ": " + SDL_GetError());
    return MakeMissing(name);
  }
  auto* pixels = static_cast<unsigned char*>(surface->pixels);
  const size_t rowBytes = static_cast<size_t>(w) * 4;
  const unsigned char* middle = nullptr;
  for (int y = 0; y < h; ++y) {
    unsigned char* row = pixels + static_cast<size_t>(y) * surface->pitch;
    if (const int mirror = h - 1 - y; mirror < y) {
      // the shape is symmetric: the lower half is the upper one upside down
      std::copy_n(pixels + static_cast<size_t>(mirror) * surface->pitch, rowBytes, row);
    } else if (!BetweenCorners(y, h, r)) {
      PaintRow(row, y, w, h, r);
    } else if (middle) {
      std::copy_n(middle, rowBytes, row);
    } else {
      PaintRow(row, y, w, h, r);
      middle = row;
    }
  }
  // a pixel past the curve on each side keeps the slice edges exact
  float inset = sliced ? std::min(std::ceil(r) + 1, std::floor(std::min(w, h) / 2.0f)) : 0;
  SpriteBorder border{inset, inset, inset, inset};
  SpritePtr sprite = WholeTexture(name, surface, border);
  Sprites::Register(name, sprite);
  return sprite;
}

}  // namespace

void Sprites::SetFolder(const std::string& folder) {
  Reg().folder = folder;
}

const std::string& Sprites::folder() {
  if (Reg().folder.empty()) Reg().folder = DefaultFolder();
  return Reg().folder;
}

void Sprites::Clear() {
  Reg().sprites.clear();
}

bool Sprites::Has(const std::string& name) {
  auto it = Reg().sprites.find(name);
  if (it != Reg().sprites.end()) return !it->second->IsMissing();
  return std::filesystem::exists(folder() + "/" + name + ".png");
}

void Sprites::Register(const std::string& name, SpritePtr sprite) {
  if (sprite) Reg().sprites[name] = std::move(sprite);
}

void Sprites::Forget(const std::string& name) {
  Reg().sprites.erase(name);
}

SpritePtr Sprites::Get(const std::string& name) {
  auto& sprites = Reg().sprites;
  if (auto it = sprites.find(name); it != sprites.end()) return it->second;
  std::string path = folder() + "/" + name + ".png";
  SpritePtr sprite;
  if (SDL_Surface* surface = IMG_Load(path.c_str())) {
    sprite = WholeTexture(name, surface, {});
  } else {
    Log::Error("missing sprite: " + name);
    sprite = MakeMissing(name);  // remembered, so the error shows once
  }
  sprites[name] = sprite;
  return sprite;
}

SpritePtr Sprites::FromPixels(const std::string& name, int width, int height,
                              const unsigned char* rgba, SpriteBorder border) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error("cannot make sprite " + name + ": " + SDL_GetError());
    return MakeMissing(name);
  }
  for (int y = 0; y < height; ++y) {
    std::copy_n(
        rgba + static_cast<size_t>(y) * width * 4, static_cast<size_t>(width) * 4,
        static_cast<unsigned char*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch);
  }
  SpritePtr sprite = WholeTexture(name, surface, border);
  Register(name, sprite);
  return sprite;
}

SpritePtr Sprites::Deferred(const std::string& name, int width, int height, float pixelsPerUnit,
                            Vec2 pivot, std::function<std::vector<unsigned char>()> paint) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  auto texture = std::make_shared<Texture>(
      width, height,
      [name, width, height, paint = std::move(paint)]() -> SDL_Surface* {
        std::vector<unsigned char> rgba = paint();
        if (rgba.size() != static_cast<size_t>(width) * height * 4) return nullptr;
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!surface) {
          Log::Error("cannot make sprite " + name + ": " + SDL_GetError());
          return nullptr;
        }
        for (int y = 0; y < height; ++y) {
          std::copy_n(rgba.data() + static_cast<size_t>(y) * width * 4,
                      static_cast<size_t>(width) * 4,
                      static_cast<unsigned char*>(surface->pixels) +
                          static_cast<size_t>(y) * surface->pitch);
        }
        return surface;
      },
      name);
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = texture;
  sprite->rect = {0, 0, width, height};
  sprite->pixelsPerUnit = pixelsPerUnit;
  sprite->pivot = pivot;
  sprite->name = name;
  Register(name, sprite);
  return sprite;
}

SpritePtr Sprites::RoundedRect(int width, int height, int radius) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  radius = std::clamp(radius, 0, std::min(width, height) / 2);
  std::string name = "shape/rounded/" + std::to_string(width) + "x" + std::to_string(height) + "/" +
                     std::to_string(radius);
  if (auto it = Reg().sprites.find(name); it != Reg().sprites.end() && !it->second->IsMissing())
    return it->second;
  return MakeShape(name, width, height, static_cast<float>(radius), radius > 0);
}

SpritePtr Sprites::Circle(int diameter) {
  diameter = std::max(diameter, 1);
  std::string name = "shape/circle/" + std::to_string(diameter);
  if (auto it = Reg().sprites.find(name); it != Reg().sprites.end() && !it->second->IsMissing())
    return it->second;
  return MakeShape(name, diameter, diameter, diameter / 2.0f, false);
}

SpritePtr Sprites::White() {
  const std::string name = "shape/white";
  if (auto it = Reg().sprites.find(name); it != Reg().sprites.end() && !it->second->IsMissing())
    return it->second;
  std::vector<unsigned char> pixels(4 * 4 * 4, 255);
  return FromPixels(name, 4, 4, pixels.data());
}
