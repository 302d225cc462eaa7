#include "app/hub/paint_games_ahead.h"

#include "app/scenes/blockpuzzle/items.h"
#include "app/scenes/physics/physics_icons.h"
#include "games/physics/ball_manager.h"

void PaintGamesAhead::OnEnable() {
  frames_ = 0;
}

void PaintGamesAhead::Update() {
  // the first hub frame comes first: the worker would share its core on a small device
  if (++frames_ != 2) return;
  blockpuzzle_layout::PaintItemIconsAhead();
  physics_scene::PaintPhysicsIconsAhead();
  GameBrainPhysics::BrainPhysics_BallManager::PaintOwnedSkinsAhead();
}
