#pragma once
// On the hub: what each game's first screen draws, prepared while the hub is up (ViewAside,
// a few AheadWork steps a frame), so that the frame entering a game finds its text laid out,
// its fonts open and its pictures' scaled copies made. What is made is what that frame would
// make itself, so no frame depends on how far the work got. The hub gone (a game entered),
// it is all let go once the next screen's first frames are drawn: by then that screen holds
// what it uses, and the other games' views are not kept into play.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"

class HubGamesAhead : public Component {
 public:
  struct Screen {
    std::string templateName;
    // What the screen adds to its view as it opens (its list's entries), added to the view
    // built aside; none: the template as it stands.
    std::function<void(GameObject& view)> dress;
  };
  // The games' first screens, prepared in this order.
  std::vector<Screen> screens;

  // A card enters its game, whose first screens are `kept`: the views prepared for the
  // other games go at once, before that game makes its own. `littleRoom`: once all is let
  // go, its memory is given back to the system rather than kept in the heap.
  static void Entering(const std::vector<std::string>& kept, bool littleRoom);

  // Whether every view named is prepared (tests).
  static bool Done();
  // Scaled copies held by the views prepared, all or those of one template (tests).
  static size_t HeldCopies();
  static size_t HeldCopies(const std::string& templateName);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
