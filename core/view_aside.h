#pragma once
// A view built aside, never shown, prepared in small steps so that the frame that opens the
// real one finds its work done: pictures it names painted, then its graphics drawn into
// nothing, which makes their scaled copies (held here), opens their fonts and lays out their
// text; optionally the pictures its layers that grow in are drawn into. What each step makes
// is what that frame would make itself.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/render/cached_layer.h"
#include "platform/render/scaled_textures.h"
#include "platform/render/sprite.h"
#include "platform/ui/ui_tree.h"

class ViewAside {
 public:
  // Takes the view built aside; `pictures` not yet painted are painted first. With
  // `layerPictures`, the pictures of its layers that grow in (a dialog's card) are made last
  // and held for the view opened: megabytes while held.
  void Start(std::unique_ptr<GameObject> view, const std::vector<SpritePtr>& pictures = {},
             bool layerPictures = false);
  // One small piece of work; true once every piece is done.
  bool Step();
  bool started() const { return view_ != nullptr; }
  size_t heldCopies() const { return copies_ ? copies_->count() : 0; }
  // The layer pictures made and not yet taken by the view opened.
  size_t readyLayerPictures() const;
  // The memory the layer pictures hold.
  size_t layerPictureBytes() const;
  // Lets the view and what it made go.
  void Reset();

  // Draws `nodes` from `next` on, until `count` are drawn or, when `oneCopy`, one of them
  // made a copy; the copies made are held by `copies`.
  static void DrawIntoNothing(const std::vector<UiNode>& nodes, size_t& next, size_t count,
                              bool oneCopy, ScaledTextures::Held& copies);

 private:
  // The pictures its growing layers are drawn into, planned from its graphics.
  void PlanLayerPictures();

  std::unique_ptr<GameObject> view_;  // its labels keep the text they laid out
  std::vector<UiNode> nodes_;
  size_t nextNode_ = 0;
  std::vector<SpritePtr> pictures_;
  size_t nextPicture_ = 0;
  std::unique_ptr<ScaledTextures::Held> copies_;
  bool layerPictures_ = false;
  bool layersPlanned_ = false;
  std::vector<std::unique_ptr<CachedLayer::Ahead>> layers_;
  size_t nextLayer_ = 0;
};
