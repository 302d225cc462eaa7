/*
 * Builds whole-texture sprites from a picture file or from raw RGBA pixels, returning them without
 * registering them. Both entry points produce an SDL surface and pass it to WholeTexture, whose
 * Texture takes ownership, so neither frees it.
 */
#include "platform/render/sprite_file.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>

#include "platform/render/texture.h"

namespace {

SpritePtr WholeTexture(SDL_Surface* surface, const std::string& name) {
  auto texture = std::make_shared<Texture>(surface, name);
  // Width stays zero when the surface could not be converted to the drawing format.
  if (texture->width() == 0) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = texture;
  sprite->rect = {0, 0, texture->width(), texture->height()};
  sprite->pivot = {0.5f, 0.5f};
  sprite->name = name;
  return sprite;
}

}  // namespace

SpritePtr LoadSpriteFile(const std::string& path, std::string* error) {
  SDL_Surface* surface = IMG_Load(path.c_str());
  if (!surface) {
    if (error) *error = path + ": " + IMG_GetError();
    return nullptr;
  }
  SpritePtr sprite = WholeTexture(surface, path);
  if (!sprite && error) *error = path + ": unusable picture";
  return sprite;
}

SpritePtr SpriteFromImage(const RgbaImage& image, const std::string& name) {
  if (image.empty()) return nullptr;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  // Copied row by row because the surface's pitch may be wider than width * 4 bytes.
  for (int y = 0; y < image.height; ++y) {
    std::copy_n(image.pixels.data() + static_cast<size_t>(y) * image.width * 4,
                static_cast<size_t>(image.width) * 4,
                static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch);
  }
  return WholeTexture(surface, name);
}
