#pragma once
// Authoring aid: writes the current settings records as JSON files into the data folder, so
// the makers can start a remote document from them. Keys: A (game settings), B (block
// puzzle), C (physics game).

#include "platform/engine/game_object.h"

class PrintRemoteSettingsJson : public Component {
 public:
  // Exports the record bound to `key` ('A', 'B' or 'C', either case); other keys do nothing.
  // Fed by the input layer's key presses.
  void OnKeyPressed(char key);

  void ExportGameSettings();
  void ExportGameBlockPuzzleSettings();
  void ExportGameBrainPhysicsSettings();
};
