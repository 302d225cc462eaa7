#pragma once
// The helper items' layout data: icons drawn by code, the catalogue, the in-game buttons,
// the drag icons and the world-space areas.

#include "games/blockpuzzle/shop_manager.h"

namespace blockpuzzle_layout {

// The four items in bar order: bomb, row, cross line, double coins.
SGameBlockPuzzle::ShopItemDataGroup ItemCatalogue();
SpritePtr ItemIcon(SGameBlockPuzzle::ShopItemType type);
// Their icons are painted on a worker, ahead of the shop the game opens on.
void PaintItemIconsAhead();

}  // namespace blockpuzzle_layout
