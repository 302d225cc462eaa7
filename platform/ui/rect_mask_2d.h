#pragma once
// Clips drawing and hit testing of everything under this object to its rectangle (its
// bounding box on screen when rotated).

#include "platform/engine/game_object.h"

class RectMask2D : public Component {};
