#pragma once
// Fits a wrapped label's text into its box: the font shrinks step by step down to a floor,
// and text still too long at the floor is cut after the last word that fits, with an
// ellipsis. For texts the game does not write itself (a server's release notes).

#include <string>

#include "platform/engine/math.h"

class Label;

namespace text_fit {

// Sets the label's text and font size so that the text fits `box` (canvas units), starting
// from `fontSize`. Returns false when the text had to be cut.
bool Fit(Label* label, const std::string& text, Vec2 box, float fontSize, float minFontSize);

// The size the text takes, wrapped at `box.x`, at `fontSize` (canvas units).
Vec2 Measure(const std::string& text, bool rich, bool bold, float fontSize, float maxWidth);

}  // namespace text_fit
