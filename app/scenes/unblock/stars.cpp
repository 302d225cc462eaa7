// Rows of three stars for the play and end screens.

#include "app/scenes/unblock/screens.h"

using namespace Game_UnblockSlide;
using namespace screen_layout;

namespace unblock_scene {

std::vector<Handle<GameObject>> AddStars(GameObject* parent, float size, float gap, Vec2 at) {
  std::vector<Handle<GameObject>> stars;
  for (int i = 0; i < 3; ++i) {
    // With size 150 and gap 190 the stars sit at x offsets -190, 0 and 190, and the middle one is
    // raised by 18.
    const Vec2 spot{at.x + (i - 1) * gap, at.y + (i == 1 ? size * 0.12f : 0)};
    AddText(parent, kStar, size, kStarEmpty, spot, {size * 1.3f, size * 1.3f});
    // Added after the grey star at the same spot, so hiding the gold one uncovers the grey.
    Label* gold = AddText(parent, kStar, size, kStarGold, spot, {size * 1.3f, size * 1.3f});
    gold->gameObject()->SetName("Star" + std::to_string(i));
    stars.push_back(gold->gameObject());
  }
  return stars;
}

}  // namespace unblock_scene
