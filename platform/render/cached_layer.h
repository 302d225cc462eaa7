#pragma once
// A UI object whose graphics, its own and its children's, are drawn once into a texture at
// their size on screen and then shown turned, moved or faded as a whole: a spinning wheel
// with its slots costs one turned picture a frame, not every slot turned on its own. The
// object needs a graphic of its own (its background); its rectangle bounds the picture.
// Redrawn when what it shows changes (a slot's text, its size); while that changes frame
// after frame (a slot's text counting) it is drawn directly, as without the layer.
// On an object with no graphic of its own (a card's panel), the picture bounds all the
// graphics under it.

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/render/draw_list.h"
#include "platform/render/turned_quads.h"
#include "platform/render/ui_rect.h"

struct UiNode;

class CachedLayer : public Component {
 public:
  // Its pixels lie within the circle inscribed in its rectangle (a wheel): a turned picture
  // then touches only that disc.
  bool round = false;
  // Kept only while it grows in or fades as a whole (a dialog opening or closing): drawn
  // once at its resting size (unscaled in its canvas), it then costs one scaled, faded copy
  // a frame, not every graphic stretched and its text laid out again at each new size. At
  // rest it is drawn directly and its picture freed: a dialog shown holds no copy of it.
  bool whileAnimating = false;

  ~CachedLayer() override;
  // Hidden (a dialog closed, a screen gone), it holds no picture: megabytes, made again when
  // it shows.
  void OnDisable() override { Release(); }

  // Records nodes [begin, end) of the frame's UI list (this object's graphic first, then
  // its children's) into `list` as one picture. False when they must be drawn directly.
  bool Record(DrawList& list, const std::vector<UiNode>& nodes, size_t begin, size_t end,
              float canvasScale);
  // After Record declined this frame: the picture showing exactly what its graphics drawn
  // directly give (a screen whose fade has just ended), or nullptr. Freed the next frame.
  const TurnedImage* ShownAtRest() const { return shownAtRest_ ? &image_ : nullptr; }
  // Called once a frame: the canvas pictures are drawn in goes when unused for a while.
  static void EndFrame();
  // How often its picture has been drawn.
  int redraws() const { return redraws_; }
  // How often it took a picture made ahead instead.
  int takenAhead() const { return takenAhead_; }
  // The memory its picture holds: its texture and its own pixels.
  size_t bytes() const {
    return (texture_ ? static_cast<size_t>(width_) * height_ * 4 : 0) + image_.pixels.size() * 4;
  }

 private:
  // What a frame asks the layer to show: its graphics recorded in its own pixels.
  struct Planned {
    DrawList content;
    uint64_t hash = 0;
    int left = 0, top = 0, width = 0, height = 0;
    Affine2 toPixels;  // the picture's pixels to the view's
    bool scaled = false, turned = false;
  };
  // Records nodes [begin, end) as the picture they would be drawn into; false when they
  // cannot be (turned, sheared, clipped, larger than the view). `growing`: planned as in a
  // frame of its growing in, whatever its size now (a view built aside, at rest).
  bool Plan(const std::vector<UiNode>& nodes, size_t begin, size_t end, float canvasScale,
            bool growing, Planned& out);
  // Where objects under this one lie in its picture: their map and rectangle.
  struct Placement {
    Affine2 map;
    UiRect rect;
  };
  using Placements = std::unordered_map<const GameObject*, Placement>;
  // The map of `object`'s graphics (under this one) into the picture, composed as the layout
  // does from the objects `placed` already (this one first: its origin and scale in the
  // picture) down, which it adds to; false when `object` is not under it.
  bool Resting(GameObject* object, Placements& placed, Affine2& out) const;
  // Takes a picture made ahead at this size, made to show `content`, when there is one.
  bool TakeAhead(const DrawList& content, int width, int height);
  bool Redraw(const DrawList& content, int width, int height);
  // Draws `content` into the view's own pixels and keeps them as the picture, when it covers
  // the whole view opaquely; false when it does not.
  bool DrawnInTheView(const DrawList& content, int width, int height);
  void Release();
  // A child's map in the layer, the one used before while it differs by float noise alone:
  // turned to another angle, the same slot computes a map a few ulps off, which would
  // otherwise count as a change and redraw the picture.
  Affine2 Steady(size_t index, const Affine2& map);

  std::vector<Affine2> maps_;
  SDL_Texture* texture_ = nullptr;
  uint64_t generation_ = 0, targetsEpoch_ = 0;
  int width_ = 0, height_ = 0;
  uint64_t textureId_ = 0;
  uint64_t drawnHash_ = 0;  // what the texture shows
  uint64_t askedHash_ = 0;  // what the last frame asked for
  int changedFrames_ = 0;   // frames running that asked for a picture unlike the last's
  int redraws_ = 0;
  int takenAhead_ = 0;
  bool inTheView_ = false;    // the picture was drawn in the view: opaque, the view's size
  bool shownAtRest_ = false;  // it stands for its graphics at rest this frame
  TurnedImage image_;         // the texture's pixels, for the software renderer

 public:
  // The picture a layer that grows in (`whileAnimating`) is drawn into, made ahead in small
  // steps from its view built aside and laid out at rest, while a screen offering that view
  // is up: the first layer growing in at that size takes it in its opening frame, and draws
  // anew only where its graphics differ from those (a prize drawn at random). Where they
  // differ over most of it, or in their order, the layer draws its own, as without. The
  // pixels are the same either way. Software renderer only, where a picture is pixels.
  class Ahead {
   public:
    Ahead();
    ~Ahead();
    Ahead(const Ahead&) = delete;
    Ahead& operator=(const Ahead&) = delete;
    // Plans the picture of `layer` (of a view built aside), whose graphics are nodes
    // [begin, end) of its list; false when it has none to make.
    bool Start(CachedLayer& layer, const std::vector<UiNode>& nodes, size_t begin, size_t end,
               float canvasScale);
    // One small piece of the drawing; true once the picture is made or cannot be.
    bool Step();
    // Whether its picture is made and not yet taken.
    bool ready() const { return ready_; }
    // The memory it holds: its canvas and its picture (and a band of it, while read back).
    size_t bytes() const;

   private:
    friend class CachedLayer;
    void DropCanvas();
    void Clear();
    // Draws `areas` of `content` anew into its canvas and its picture.
    bool Patch(const DrawList& content, const std::vector<SDL_Rect>& areas);
    void Count(uint32_t texel, int64_t sign);

    DrawList content_;  // (what it drew: its textures may be gone, its hashes are kept)
    int width_ = 0, height_ = 0;
    SDL_Texture* canvas_ = nullptr;
    uint64_t generation_ = 0;
    size_t next_ = 0;  // the next command drawn; past them all, the picture is read back
    int bandTop_ = 0;   // of the band the next command is drawn in, when drawn in bands
    int readRows_ = 0;  // of the picture, read back and premultiplied
    bool ready_ = false;
    TurnedImage image_;                  // premultiplied
    TurnedImage band_;                   // the rows read back in a step
    int64_t clear_ = 0, notOpaque_ = 0;  // of its texels
  };
};
