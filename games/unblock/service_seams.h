#pragma once
// Calls of the unblock game into screens and services that are not part of the program yet.
// Each does nothing (or gives the code default) until its service exists; then it forwards.

namespace Game_UnblockSlide::service_seams {

// The unblock home, play and end-of-level screens: opened here once they exist. Until then
// the start scene's own play view follows the game through its events.
void OpenHomeScreen();
void OpenPlayScreen();
void OpenEndScreen(int levelIndex, int moveCount);

// CoinPerStar of the remote game settings; their code default (50) until they exist.
int CoinPerStar();
// The shared coin wallet's AddMoney; nothing until the wallet exists.
void AddMoney(int amount);

}  // namespace Game_UnblockSlide::service_seams
