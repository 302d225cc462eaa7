#pragma once
// The scene's marker of coin handling; it holds nothing of its own.

#include "core/singleton.h"

class GameMoneyHandler : public SingletonMono<GameMoneyHandler> {};
