#pragma once
// Textures scaled once to the size they are drawn at, and tinted once with their colour, so
// that a quad drawn again and again is a plain copy: SDL's software renderer would otherwise
// stretch it every frame (and a stretch clipped to a redrawn area samples other texels than
// the whole one), and blend a tinted pixel by its slow path. Kept for the bound renderer
// while they are drawn; the least recently drawn go past a memory budget.

#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>

class Texture;

struct ScaledTexture {
  SDL_Texture* texture = nullptr;  // nullptr: draw the source scaled as usual
  uint64_t id = 0;
};

class ScaledTextures {
 public:
  // `src` of `texture` scaled to `width` x `height` pixels and multiplied by `tint` (as the
  // renderer's colour and alpha modulation would), made when the same is asked for in two
  // frames running; until then none (the caller draws the source scaled and tinted).
  static ScaledTexture Get(Texture& texture, const SDL_Rect& src, int width, int height,
                           SDL_Color tint);
  // While one lives, copies are made when first asked for: for a picture drawn once from
  // them (a card growing in), which would otherwise be drawn stretched and then again from
  // the copies a frame later.
  struct AtOnce {
    AtOnce();
    ~AtOnce();
    AtOnce(const AtOnce&) = delete;
    AtOnce& operator=(const AtOnce&) = delete;
  };
  // Copies made ahead of need (a dialog's, while the screen offering it is up) and kept,
  // drawn or not, while it lives; once it goes they go the usual way when not drawn. Asked
  // for inside Collect, a copy is made at once, as for a picture drawn once, but never by
  // taking room from other copies: work done ahead must not change how anything else draws.
  class Held {
   public:
    Held();
    ~Held();
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    // Runs `draw`; the copies it asks for are made (where there is room) and held.
    void Collect(const std::function<void()>& draw);
    // How many copies it holds.
    size_t count() const;

   private:
    uint64_t token_;
  };
  // Called once a frame: forgets copies not drawn for a while.
  static void EndFrame();
  // Forgets every copy (their renderer is going).
  static void Clear();
  static size_t bytes();
};
