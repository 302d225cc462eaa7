#pragma once
// What lies under the part of a frame that keeps changing, kept as one picture. When frame
// after frame the same leading commands stay unchanged (the screen behind a turning wheel or
// a dragged block, a dialog's dim and card), their pixels are kept in a copy of the view;
// a damaged area is then that copy put back and only the later commands drawn over it, not
// every layer under it blended again: on the software renderer that saves the blending, on
// a GPU the draw calls of everything under the change. Where the backend owns the view's
// pixels, the copy is read from the view itself once drawn, and kept in memory.

#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/turned_quads.h"

class Backdrop {
 public:
  // Draws `areas` (nullptr: the whole view) of `list`, over the view showing `previous`, the
  // last frame's list, but where `areas` lie.
  void Draw(SDL_Renderer* renderer, const DrawList& list, const DrawList& previous,
            const std::vector<SDL_Rect>* areas, int width, int height);
  // A frame that drew nothing: a copy unused for a while goes, it is a whole view of memory.
  void Unused();
  // Drops the copy (its renderer is going). The view no longer holds the last frame either.
  void Forget();
  // The view no longer holds the last frame drawn (another target, a new size, drawing of
  // someone else's): a copy is not read from it unless drawn there again first.
  void ViewChanged() { viewCommands_ = 0; }

 private:
  // Draw's work; false when the view holds only nearly the frame's pixels.
  bool DrawExact(SDL_Renderer* renderer, const DrawList& list, const DrawList& previous,
                 const std::vector<SDL_Rect>* areas, int width, int height);
  // Draws the first `unchanged` commands into the view, whose pixels the backend owns (from
  // the `usable` copy on), keeps them in memory, and draws the rest: a copy for the price of
  // one plain copy of the view. Where the view still shows `previous` (the frame before drew
  // it and nothing since), they are drawn only where its later commands drew.
  void KeepFromView(SDL_Renderer* renderer, SDL_Surface* view, const DrawList& list,
                    const DrawList& previous, size_t unchanged, uint64_t hash, bool usable);
  // Grows the copy in memory by the commands from `commands_` to `unchanged`, drawn in the
  // view over the copy put back where they touch and read again there; the caller puts the
  // copy back over `areas` next. False (nothing done) where they touch most of the view, or
  // pixels outside `areas`, which this frame would leave wrong.
  bool GrowInPlace(SDL_Renderer* renderer, SDL_Surface* view, const DrawList& list,
                   size_t unchanged, uint64_t hash, const std::vector<SDL_Rect>* areas);
  // Where the view shows `previous` exactly and the copy in memory its first commands, and
  // the rest of them are all in `list` unchanged (a wheel come to rest, with a label
  // inserted under it, when its prize pops up over it), the copy takes them from the view,
  // where they drew: it then shows all of `previous`, and this frame need not draw them.
  void CatchUp(SDL_Surface* view, const DrawList& list, const DrawList& previous);
  // Puts the copy back over `areas` (nullptr: the whole view), with `dim` blended over its
  // pixels `dimmed` on the way when not null (the copy in memory only).
  void PutBack(SDL_Renderer* renderer, SDL_Surface* view, const std::vector<SDL_Rect>* areas,
               const SDL_Color* dim = nullptr, const SDL_Rect& dimmed = {});
  // Draws the first `unchanged` commands into the copy; false when it cannot be made.
  bool Keep(SDL_Renderer* renderer, const DrawList& list, size_t unchanged, uint64_t hash,
            int width, int height);
  // The copy in memory no longer shows the frame's first `commands_` commands, which differ
  // from those it was drawn from in a few places within `areas` (a countdown's label under
  // its dialog's dim): drawn again there in the view and read back, it shows them. False
  // (nothing done) where they differ elsewhere, in most of the view, or in their order, or
  // with `onlyIfItPays`, where drawing the areas without the copy costs as little.
  bool Repair(SDL_Renderer* renderer, SDL_Surface* view, const DrawList& list,
              const std::vector<SDL_Rect>* areas, bool onlyIfItPays);
  // The copy shows the first `count` commands of `list`, of hash `hash`.
  void Shows(const DrawList& list, size_t count, uint64_t hash);
  bool Worth(const DrawList& list, size_t unchanged, const std::vector<SDL_Rect>* areas, int width,
             int height, int64_t layers) const;
  void ReplayAreas(SDL_Renderer* renderer, const DrawList& list, size_t begin,
                   const std::vector<SDL_Rect>* areas) const;
  // Draws `areas` of `list` with no copy. Where the view shows `previous`, whose first
  // `unchanged` commands these are (a dialog's first frame over a screen at rest), they are
  // drawn again only where its later commands drew.
  // Where the view shows `previous` and `list` draws more after as many commands, those
  // drawn again only where they differ from it, then the rest over `areas`; false (nothing
  // drawn) where that costs more than ReplayOverView's way.
  bool ReplayNewcomersOverView(SDL_Renderer* renderer, const DrawList& list,
                               const DrawList& previous, size_t unchanged,
                               const std::vector<SDL_Rect>& areas, int width, int height) const;
  void ReplayOverView(SDL_Renderer* renderer, const DrawList& list, const DrawList& previous,
                      size_t unchanged, const std::vector<SDL_Rect>* areas, int width,
                      int height) const;

  SDL_Texture* texture_ = nullptr;
  Texels pixels_;  // or the copy is in memory, read from the view
  uint64_t generation_ = 0;
  int width_ = 0, height_ = 0;
  size_t commands_ = 0;     // the copy shows the first `commands_` commands drawn
  uint64_t hash_ = 0;       // of those commands
  DrawList shown_;          // the list they came from
  int repairsRunning_ = 0;  // frames running the copy was drawn again where it changed
  size_t lastUnchanged_ = 0;
  uint64_t lastUnchangedHash_ = 0;
  int steadyFrames_ = 0;
  int unusedFrames_ = 0;
  // What the view shows: a list of `viewCommands_` commands of hash `viewHash_` (0: not
  // known), the last drawn.
  size_t viewCommands_ = 0;
  uint64_t viewHash_ = 0;
};
