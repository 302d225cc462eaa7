#pragma once
// Simple view behaviours on images and toggles.

#include <vector>

#include "platform/engine/game_object.h"
#include "platform/render/sprite.h"

class Image;
class Animator;

// An image that shows one of two sprites.
class StatusUI : public Component {
 public:
  SpritePtr enableSprite;
  SpritePtr disableSprite;
  Handle<Image> imageSprite;  // found on this object on first use when not set

  void SetStatus(bool on);
};

// Highlights one image of a group.
class UIItemSelectStatus : public Component {
 public:
  std::vector<Handle<Image>> items;
  Color colorSelect = {1.0f, 0.85f, 0.3f, 1};

  // Every item turns white, then `image` takes the selection colour.
  void SelectItem(Image* image);
  void DeselectAllItems();
};

// Base of screen animator controllers: remembers its view's animator.
class BaseAnimatorController : public Component {
 public:
  Animator* animator() const { return animator_.get(); }

 protected:
  void Awake() override;

 private:
  Handle<Animator> animator_;
};

// Shows Menu while the toggle on this view is on, Panel while it is off.
class SwitchPanels : public Component {
 public:
  Handle<GameObject> Menu;
  Handle<GameObject> Panel;

 protected:
  void Awake() override;

 private:
  void OnToggle(bool on);
};
