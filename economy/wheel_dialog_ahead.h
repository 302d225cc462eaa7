#pragma once
// Prepares what the lucky wheel dialog draws while a screen offering it is up (DialogAhead),
// after the wheel's own pictures: the dialog is built aside, never shown, and its graphics are
// drawn once into nothing, which makes their scaled copies, opens their fonts and renders
// their text; the pictures its prizes may show are painted, and the picture its card grows in
// from is drawn. The frame that opens the dialog then finds them made. What is made is what
// that frame would make itself, so no frame depends on how far the work got. Every call is
// made on the main thread.

#include <cstddef>

class WheelDialogAhead {
 public:
  // A screen offering the wheel is up. Pairs with Drop.
  static void Request();
  // That screen is gone: when no other still wants it, the work stops and what it holds goes.
  static void Drop();
  // Whether every step is done.
  static bool Done();
  // Scaled copies held for the dialog.
  static size_t HeldCopies();
  // Pictures of its card made and not yet taken by it.
  static size_t ReadyCardPictures();
};
