/*
 * Turns label markup into a flat list of runs in one left-to-right scan. Parse keeps a stack of
 * open colours and passes sprite tags to ParseSpriteTag, which reads their attributes through
 * ParseAttributes and builds the name with SpriteName. These helpers report malformed input as
 * false or an empty string, and Parse then keeps the whole tag as literal text. The views point
 * into the caller's markup, while the runs own copies.
 */
#include "platform/render/rich_text.h"

#include <cctype>
#include <charconv>

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::string_view Unquote(std::string_view s) {
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
    return s.substr(1, s.size() - 2);
  }
  return s;
}

// Splits `key=value key2="v 2"` pairs; false on anything else.
bool ParseAttributes(std::string_view body, std::vector<std::pair<std::string, std::string>>& out) {
  size_t i = 0;
  // Each pass reads one pair. Reaching the end after whitespace is the only success, so an empty
  // body gives true with no pairs.
  while (true) {
    while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i]))) ++i;
    if (i >= body.size()) return true;
    size_t keyStart = i;
    while (i < body.size() && (std::isalnum(static_cast<unsigned char>(body[i])) || body[i] == '_'))
      ++i;
    // The '=' must follow the key directly: `index = 2` is refused because of the space.
    if (i == keyStart || i >= body.size() || body[i] != '=') return false;
    std::string key(body.substr(keyStart, i - keyStart));
    ++i;
    if (i >= body.size()) return false;
    std::string value;
    if (body[i] == '"' || body[i] == '\'') {
      char quote = body[i++];
      size_t end = body.find(quote, i);
      if (end == std::string_view::npos) return false;
      value = std::string(body.substr(i, end - i));
      i = end + 1;
    } else {
      size_t start = i;
      while (i < body.size() && !std::isspace(static_cast<unsigned char>(body[i]))) ++i;
      value = std::string(body.substr(start, i - start));
    }
    out.emplace_back(std::move(key), std::move(value));
  }
}

// `sprite="asset" index=N`, `sprite name="x"`: the registry name, or empty when malformed.
std::string ParseSpriteTag(std::string_view inner) {
  // The caller must have checked that the tag starts with "sprite"; substr throws on anything
  // shorter than six characters.
  std::string_view rest = inner.substr(6);  // after "sprite"
  std::string asset;
  if (!rest.empty() && rest.front() == '=') {
    rest.remove_prefix(1);
    size_t end;
    if (!rest.empty() && (rest.front() == '"' || rest.front() == '\'')) {
      end = rest.find(rest.front(), 1);
      if (end == std::string_view::npos) return {};
      asset = std::string(rest.substr(1, end - 1));
      rest.remove_prefix(end + 1);
    } else {
      // An unquoted asset runs to the next space or the end: `sprite=coin index=2` leaves "
      // index=2" for the attributes and comes out as "coin_2".
      end = rest.find(' ');
      asset = std::string(rest.substr(0, end));
      rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
    }
    if (asset.empty()) return {};
  } else if (rest.empty() || !std::isspace(static_cast<unsigned char>(rest.front()))) {
    // Refuses a bare "sprite" and longer words such as "sprites".
    return {};
  }
  std::vector<std::pair<std::string, std::string>> attrs;
  if (!ParseAttributes(rest, attrs)) return {};
  std::string name;
  int index = 0;
  for (auto& [key, value] : attrs) {
    if (key == "name") {
      name = value;
    } else if (key == "index") {
      auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), index);
      // The whole value must be a number that fits an int, so "2x", an empty value and -1 all make
      // the tag malformed. Keys other than name and index are ignored.
      if (ec != std::errc() || p != value.data() + value.size() || index < 0) return {};
    }
  }
  // An explicit name wins over the asset, and the index then plays no part.
  if (!name.empty()) return name;
  if (asset.empty()) return {};
  return RichText::SpriteName(asset, index);
}

}  // namespace

bool RichText::ParseHexColor(std::string_view text, Color& out) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return false;
  // Alpha stays 1 when only six digits are given.
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < text.size(); i += 2) {
    int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    // Two digits make one channel: "80" is 8 * 16 + 0 = 128, and 128 / 255 is about 0.5.
    channels[i / 2] = (hi * 16 + lo) / 255.0f;
  }
  // Written only once all digits have parsed, so a failed call leaves the caller's colour
  // untouched.
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

std::string RichText::SpriteName(const std::string& asset, int index) {
  return index == 0 ? asset : asset + "_" + std::to_string(index);
}

std::vector<RichTextRun> RichText::Parse(std::string_view markup) {
  std::vector<RichTextRun> runs;
  std::vector<Color> colors;  // open spans, innermost last
  // Extends the last run when it is text of the same colour state, so text split by a literal
  // bracket or an unknown tag still ends up as one run. A sprite or line break in between starts a
  // new one.
  auto appendText = [&](std::string_view text) {
    if (text.empty()) return;
    bool has = !colors.empty();
    Color c = has ? colors.back() : Color{};
    if (!runs.empty() && runs.back().kind == RichTextRun::Kind::Text &&
        runs.back().hasColor == has && (!has || runs.back().color == c)) {
      runs.back().text.append(text);
      return;
    }
    RichTextRun run;
    run.text = std::string(text);
    run.hasColor = has;
    run.color = c;
    runs.push_back(std::move(run));
  };

  size_t i = 0;
  while (i < markup.size()) {
    char ch = markup[i];
    if (ch == '\n') {
      runs.push_back(RichTextRun::Break());
      ++i;
      continue;
    }
    if (ch != '<') {
      size_t end = markup.find_first_of("<\n", i);
      if (end == std::string_view::npos) end = markup.size();
      appendText(markup.substr(i, end - i));
      i = end;
      continue;
    }
    size_t close = markup.find('>', i + 1);
    size_t nextOpen = markup.find('<', i + 1);
    // Another '<' before the '>' means this one opens nothing: in "a <b <#FF0000>c" the first
    // bracket becomes text and the scan goes on to find the real tag.
    if (close == std::string_view::npos ||
        (nextOpen != std::string_view::npos && nextOpen < close)) {
      appendText("<");  // not a tag: a lone bracket is text
      ++i;
      continue;
    }
    std::string_view inner = markup.substr(i + 1, close - i - 1);
    std::string_view tag = Trim(inner);
    bool known = false;
    Color c;
    if (!tag.empty() && tag.front() == '#' && ParseHexColor(tag, c)) {
      colors.push_back(c);
      known = true;
    } else if (tag.starts_with("color=") && ParseHexColor(Unquote(tag.substr(6)), c)) {
      colors.push_back(c);
      known = true;
    } else if (tag == "/color") {
      // A closing tag with no open span is swallowed without effect. Otherwise the enclosing
      // span's colour applies again.
      if (!colors.empty()) colors.pop_back();
      known = true;
    } else if (tag.starts_with("sprite")) {
      std::string name = ParseSpriteTag(tag);
      if (!name.empty()) {
        RichTextRun run;
        run.kind = RichTextRun::Kind::Sprite;
        run.sprite = std::move(name);
        runs.push_back(std::move(run));
        known = true;
      }
    }
    if (known) {
      i = close + 1;
    } else {
      appendText(markup.substr(i, close - i + 1));
      i = close + 1;
    }
  }
  return runs;
}
