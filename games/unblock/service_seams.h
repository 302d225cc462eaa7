#pragma once
// Calls of the unblock game into screens and services outside it. The screens are not part
// of the program yet: those calls do nothing until they exist.

namespace Game_UnblockSlide::service_seams {

// The unblock home, play and end-of-level screens: opened here once they exist. Until then
// the start scene's own play view follows the game through its events.
void OpenHomeScreen();
void OpenPlayScreen();
void OpenEndScreen(int levelIndex, int moveCount);

// CoinPerStar of the current remote game settings (the record's code default without them).
int CoinPerStar();
// The shared coin wallet's AddMoney.
void AddMoney(int amount);

}  // namespace Game_UnblockSlide::service_seams
