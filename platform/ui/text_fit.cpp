#include "platform/ui/text_fit.h"

#include <cmath>

#include "platform/ui/label.h"

namespace text_fit {

namespace {

constexpr const char* kEllipsis = "\xE2\x80\xA6";

bool Fits(const std::string& text, const Label& label, Vec2 box, float size) {
  const Vec2 taken = Measure(text, label.richText, label.bold, size, box.x);
  return taken.x <= box.x && taken.y <= box.y;
}

// Splits words wider than the box into pieces on lines of their own (a link, a run of
// symbols): the layout breaks lines only between words.
std::string BreakLongWords(const std::string& text, const Label& label, float width, float size) {
  std::string out;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find_first_of(" \n", at);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(at, end - at);
    while (!word.empty() && Measure(word, label.richText, label.bold, size, 0).x > width) {
      size_t lo = 1, hi = word.size();
      while (lo < hi) {
        size_t mid = (lo + hi + 1) / 2;
        if (Measure(word.substr(0, mid), label.richText, label.bold, size, 0).x <= width) {
          lo = mid;
        } else {
          hi = mid - 1;
        }
      }
      while (lo > 1 && (static_cast<unsigned char>(word[lo]) & 0xC0) == 0x80) --lo;
      out += word.substr(0, lo) + "\n";
      word.erase(0, lo);
    }
    out += word;
    if (end < text.size()) out += text[end];
    at = end + 1;
  }
  return out;
}

// Shows the longest start of `text` that fits with an ellipsis after it.
bool Cut(Label* label, const std::string& text, Vec2 box, float minFontSize) {
  size_t lo = 0, hi = text.size();
  while (lo < hi) {
    size_t mid = (lo + hi + 1) / 2;
    if (Fits(text.substr(0, mid) + kEllipsis, *label, box, minFontSize)) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  size_t cut = lo;
  // at a word's end when one is near; a word longer than a line is cut where it must be
  size_t space = text.find_last_of(" \n", cut);
  if (space != std::string::npos && space > 0 && cut - space <= 24) cut = space;
  // never split a UTF-8 sequence
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  std::string shown = text.substr(0, cut);
  while (!shown.empty() && (shown.back() == ' ' || shown.back() == '\n')) shown.pop_back();
  label->SetText(shown + kEllipsis);
  return false;
}

}  // namespace

Vec2 Measure(const std::string& text, bool rich, bool bold, float fontSize, float maxWidth) {
  const Label::Layout layout =
      Label::Build(text, rich, bold, static_cast<int>(std::lround(fontSize)), maxWidth);
  return {layout.width, layout.height};
}

bool Fit(Label* label, const std::string& text, Vec2 box, float fontSize, float minFontSize) {
  if (!label) return true;
  label->wrapping = true;
  for (float size = fontSize; size >= minFontSize; size -= 2) {
    if (Fits(text, *label, box, size)) {
      label->fontSize = size;
      label->SetText(text);
      return true;
    }
  }
  // at the floor: over-long words broken, then, when still too long, cut
  label->fontSize = minFontSize;
  const std::string broken = BreakLongWords(text, *label, box.x, minFontSize);
  if (Fits(broken, *label, box, minFontSize)) {
    label->SetText(broken);
    return true;
  }
  return Cut(label, broken, box, minFontSize);
}


}  // namespace text_fit
