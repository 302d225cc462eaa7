#pragma once
// Pixels kept in memory (an SDL surface) and uploaded to the bound renderer on first draw.
// An upload not drawn for a while is freed (most sprites are drawn from their scaled copies,
// or their screen went) and made again from the surface when next drawn.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>

struct SDL_Rect;
struct SDL_Surface;
struct SDL_Texture;

class Texture {
 public:
  // Takes ownership of the surface (converted to the drawing format).
  explicit Texture(SDL_Surface* surface, std::string name = "");
  // Pixels that `paint` makes the first time they are needed (drawn or read), so art drawn
  // by code costs nothing until a screen shows it. The size is known before.
  Texture(int width, int height, std::function<SDL_Surface*()> paint, std::string name);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  // Unique to this texture's pixels for the life of the process (addresses get reused).
  uint64_t id() const { return id_; }
  // The texture on the bound renderer, made or remade when needed; nullptr without one. Good
  // for the frame it was asked for in.
  SDL_Texture* Get();
  // Whether it is on the renderer now.
  bool uploaded() const { return texture_ != nullptr; }
  // The pixels in memory (the drawing format); nullptr when the texture is empty.
  SDL_Surface* surface();
  // Whether its pixels exist (a texture painted when first needed has none before).
  bool painted() const { return !paint_; }
  // Whether every pixel of `src` is the same, and which (R, G, B, A); remembered per rect,
  // so a flat part of a shape (a panel's middle) can be drawn as a fill.
  bool Uniform(const SDL_Rect& src, uint8_t rgba[4]);
  // A fresh id for pixels that are not a Texture (scaled copies).
  static uint64_t NewId();
  // Called once a frame, after the frame's drawing is recorded: frees the uploads not asked
  // for in the last `kUnusedFrames` frames.
  static void EndFrame();
  // A few frames: a sprite is mostly drawn from its upload for a frame or an animation before
  // its scaled copy takes over, and the upload freed at once keeps the two from piling up
  // when a screen comes in; one drawn every other frame keeps it, and one that comes back
  // later costs one copy of its pixels.
  static constexpr uint64_t kUnusedFrames = 4;

 private:
  void Adopt(SDL_Surface* surface);
  void Unlink();
  void Release();

  SDL_Surface* surface_ = nullptr;
  std::function<SDL_Surface*()> paint_;
  std::map<std::tuple<int, int, int, int>, uint32_t> uniform_;  // rect -> ARGB, or 0: mixed
  SDL_Texture* texture_ = nullptr;
  uint64_t generation_ = 0;
  // Uploads in the order last drawn, most recent first: the sweep starts from the oldest.
  uint64_t lastDrawn_ = 0;
  Texture* newer_ = nullptr;
  Texture* older_ = nullptr;
  int width_ = 0, height_ = 0;
  std::string name_;
  uint64_t id_;
};
