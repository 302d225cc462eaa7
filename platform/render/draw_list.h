#pragma once
// One frame's drawing as a list of commands (fills, texture copies, triangles, each with its
// clip), recorded first and replayed into the renderer after. Comparing a frame's list with
// the last one tells which pixels can have changed: only those are redrawn, and a frame in
// which nothing changed is not drawn at all.

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

#include "platform/render/affine.h"

struct TurnedImage;

class DrawList {
 public:
  void Clear();
  // Clips the commands recorded after it; nullptr clips nothing.
  void SetClip(const SDL_Rect* rect);
  // A flat rectangle; blended unless opaque.
  void Fill(const SDL_FRect& dst, SDL_Color color);
  // `src` of a texture over `dst`, tinted; `textureId` names its pixels (Texture::id()).
  void Copy(SDL_Texture* texture, uint64_t textureId, const SDL_Rect& src, const SDL_FRect& dst,
            SDL_Color color, SDL_RendererFlip flip);
  // Triangles, textured (texture not null) or flat with per-vertex colours.
  void Geometry(SDL_Texture* texture, uint64_t textureId, const SDL_Vertex* vertices,
                int vertexCount, const int* indices, int indexCount);

  // A whole picture turned (and moved) by `texelToPixels`; drawn by our own rotation on the
  // software renderer (`image` holds its pixels), by the renderer itself on a GPU.
  void Turned(SDL_Texture* texture, uint64_t textureId, const TurnedImage* image,
              const Affine2& texelToPixels, int width, int height, bool round, SDL_Color color);

  // The first `count` commands recorded so far draw exactly `picture`, opaque over the whole
  // view (a screen come to rest from its fade): the view may be given its pixels instead.
  // Not part of the frame's pixels' identity: frames with and without it compare equal.
  void ShownBy(const TurnedImage* picture, size_t count) {
    shownBy_ = picture;
    shownCount_ = count;
  }
  const TurnedImage* shownBy() const { return shownBy_; }
  size_t shownCount() const { return shownCount_; }

  size_t size() const { return commands_.size(); }
  // Of every command, in order: equal for frames that draw the same.
  uint64_t Hash() const;

  // The pixel rectangles of a `width` x `height` view in which this frame can differ from
  // `previous`; empty when the frames are the same. False when everything must be redrawn
  // (the order of drawing changed).
  bool Damage(const DrawList& previous, int width, int height, std::vector<SDL_Rect>& out) const;
  // The same between the first `count` commands of this list and of `other` (which has at
  // least as many; false when this one has fewer).
  bool PrefixDamage(const DrawList& other, size_t count, int width, int height,
                    std::vector<SDL_Rect>& out) const;
  // Draws the commands that touch `area` (nullptr: all), clipped to it. `firstReplaces`: the
  // first command overwrites what is under it (a layer's background, kept as it is drawn).
  void Replay(SDL_Renderer* renderer, const SDL_Rect* area, bool firstReplaces = false) const;
  // The same for commands [begin, end) only.
  void ReplayRange(SDL_Renderer* renderer, const SDL_Rect* area, size_t begin, size_t end,
                   bool firstReplaces = false) const;
  // How many leading commands this list and `other` share, in order: their pixels are the
  // same after drawing those.
  size_t CommonPrefix(const DrawList& other) const;
  // The pixels commands [begin, end) touch within `area`, summed over the commands: about
  // what drawing them there costs.
  int64_t CoveredPixels(size_t begin, size_t end, const SDL_Rect& area) const;
  // The pixels commands [begin, end) can touch, as one rectangle (empty: none).
  SDL_Rect Bounds(size_t begin, size_t end) const;
  // Of the first `count` commands (at most size()).
  uint64_t PrefixHash(size_t count) const;
  // How many commands from `begin` on this list and `other` share, at the same places.
  size_t CommonRun(const DrawList& other, size_t begin) const;
  // Of commands [begin, end) (at most size()).
  uint64_t RangeHash(size_t begin, size_t end) const;
  // Whether commands [at, at + count) of this list are commands [begin, begin + count) of
  // `other`.
  bool HoldsRun(const DrawList& other, size_t begin, size_t count, size_t at) const;
  // Whether command `index` is an opaque flat fill over every pixel of `rect` (a screen's
  // background).
  bool OpaqueFill(size_t index, const SDL_Rect& rect) const;
  // Whether command `index` is an upright picture, opaque in every texel, over every pixel of
  // `rect` (a screen fading in).
  bool OpaquePicture(size_t index, const SDL_Rect& rect) const;
  // Whether command `index` is a translucent flat fill (a dim), with the pixels the software
  // renderer blends it over (within its clip) and its colour.
  bool TranslucentFillPixels(size_t index, SDL_Rect& pixels, SDL_Color& color) const;

 private:
  enum class Kind : uint8_t { Fill, Copy, Geometry, Turned };
  struct Command {
    Kind kind = Kind::Fill;
    SDL_Color color{};
    SDL_Texture* texture = nullptr;  // good only in the frame it was recorded
    uint64_t textureId = 0;
    SDL_Rect src{};
    SDL_FRect dst{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    bool clipped = false;
    SDL_Rect clip{};
    int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    const TurnedImage* image = nullptr;  // Turned: pixels for the software renderer
    Affine2 map;                         // Turned: texel to pixel
    bool round = false;                  // Turned: only the disc inscribed in src shows
    SDL_Rect bounds{};                   // the pixels it can touch, within its clip
    uint64_t hash = 0;                   // of everything that decides its pixels
  };
  Command& Add(Kind kind);
  // The parts of `visible` (within the pixels of fill `index`) that no opaque
  // fill drawn soon after, before `end`, covers on the software renderer: up to two bands;
  // returns how many.
  int UncoveredBands(size_t index, size_t end, const SDL_Rect& visible, SDL_Rect bands[2]) const;
  void ReplayCommands(SDL_Renderer* renderer, const SDL_Rect* area, bool firstReplaces,
                      size_t begin, size_t end) const;
  void Finish(Command& c, float x0, float y0, float x1, float y1);
  bool DamageOf(const DrawList& previous, size_t count, size_t previousCount, int width, int height,
                std::vector<SDL_Rect>& out) const;

  std::vector<Command> commands_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  bool clipped_ = false;
  SDL_Rect clip_{};
  const TurnedImage* shownBy_ = nullptr;
  size_t shownCount_ = 0;
};
