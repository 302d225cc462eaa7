#pragma once
// Rich text markup of labels: colour spans `<#RRGGBB>` (or `<#RRGGBBAA>`, `<color=#RRGGBB>`)
// closed by `</color>`, inline sprites `<sprite="coin" index=0>` and `<sprite name="star">`,
// and line breaks. Anything else in angle brackets is plain text.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"

struct RichTextRun {
  enum class Kind { Text, Sprite, LineBreak };
  Kind kind = Kind::Text;
  std::string text;       // Text runs
  bool hasColor = false;  // false: the label's own colour
  Color color;
  std::string sprite;  // Sprite runs: the registry name to draw

  static RichTextRun Text(std::string text) {
    RichTextRun run;
    run.text = std::move(text);
    return run;
  }
  static RichTextRun Break() {
    RichTextRun run;
    run.kind = Kind::LineBreak;
    return run;
  }
  bool operator==(const RichTextRun&) const = default;
};

class RichText {
 public:
  // Runs in reading order; adjacent characters of one colour form one run.
  static std::vector<RichTextRun> Parse(std::string_view markup);
  // The registry name of sprite `index` of a sprite asset: the asset itself for index 0,
  // "<asset>_<index>" after that.
  static std::string SpriteName(const std::string& asset, int index);
  // "#RRGGBB" or "#RRGGBBAA" (the '#' optional).
  static bool ParseHexColor(std::string_view text, Color& out);
};
