#pragma once
// Prepares what the block-face shop draws while the screen offering it is up, in a few steps
// a frame (AheadWork): the shop and its buy rows are built aside, never shown, the face
// previews are painted, and its graphics are drawn once into nothing, which makes their
// scaled copies, opens their fonts and lays out their text. The frame that opens the shop
// then finds them made. What is made is what that frame would make itself, so no frame
// depends on how far the work got. Every call is made on the main thread.

#include <cstddef>

namespace Game_UnblockSlide {

class UnBlock_FaceShopAhead {
 public:
  // A screen offering the shop is up. Pairs with Drop.
  static void Request();
  // That screen is gone: when no other still wants it, the work stops and what it holds goes.
  static void Drop();
  // Whether every step is done.
  static bool Done();
  // Scaled copies held for the shop.
  static size_t HeldCopies();
};

}  // namespace Game_UnblockSlide
