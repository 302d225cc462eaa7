#pragma once
// The "More games" entry of a screen: a floating head with the promoted game's icon that
// opens a panel with its name, icon, animation and a button to get it. Nothing shows while
// no game is chosen; the entry appears by itself when the promotion arrives.

#include "platform/engine/game_object.h"

class Image;
class PromotionPanelController;

class PromotionEntry : public Component {
 public:
  static constexpr const char* kObjectName = "MoreGames";

  Handle<GameObject> head;
  Handle<Image> headIcon;
  Handle<GameObject> popup;

  // Builds the entry on a screen canvas; returns its root.
  static GameObject* Add(GameObject* screen);

  void OpenPanel();
  void ClosePanel();

 protected:
  void Update() override;

 private:
  int shownRevision_ = -1;
};
