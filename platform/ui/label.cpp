/*
 * Lays text out into positioned pieces and draws them aligned in the widget's rectangle. Build
 * splits the text into runs, cuts these into measured tokens, fills lines greedily and renders
 * each stretch of one colour to a texture. Draw makes a key from the text and its sizes and, when
 * the key changes, asks SharedLayout, which gives labels with equal keys the same layout. Layouts
 * are in pixels with y down; Draw divides by the canvas scale and flips y.
 */
#include "platform/ui/label.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/render/painter.h"
#include "platform/render/rich_text.h"
#include "platform/render/text_renderer.h"
#include "platform/render/texture.h"

namespace {

// The unit of line filling: a line breaks between tokens, not inside one, so a word wider than the
// limit sticks out. A colour change within a word makes two tokens, between which a line may
// break.
struct Token {
  enum class Kind { Word, Space, Sprite, Break };
  explicit Token(Kind k, std::string t = {}) : kind(k), text(std::move(t)) {}
  Kind kind;
  std::string text;
  SpritePtr sprite;
  bool hasColor = false;
  Color color;
  float width = 0;
};

// Splits runs into words, spaces, sprites and breaks, each measured.
std::vector<Token> Tokenize(const std::vector<RichTextRun>& runs, bool bold, int px,
                            float spriteHeight) {
  std::vector<Token> tokens;
  for (const RichTextRun& run : runs) {
    if (run.kind == RichTextRun::Kind::LineBreak) {
      tokens.push_back(Token(Token::Kind::Break));
      continue;
    }
    if (run.kind == RichTextRun::Kind::Sprite) {
      Token t(Token::Kind::Sprite);
      t.sprite = Sprites::Get(run.sprite);
      // A sprite without height counts as square, which avoids a division by zero. A 60x30 one at
      // height 40 becomes 80 wide.
      float aspect =
          t.sprite->rect.h > 0 ? static_cast<float>(t.sprite->rect.w) / t.sprite->rect.h : 1.0f;
      t.width = spriteHeight * aspect;
      tokens.push_back(std::move(t));
      continue;
    }
    const std::string& s = run.text;
    size_t i = 0;
    while (i < s.size()) {
      // Each token is a stretch of spaces or of anything else, so two spaces in a row form one
      // token.
      bool space = s[i] == ' ';
      size_t j = i;
      while (j < s.size() && (s[j] == ' ') == space) ++j;
      Token t(space ? Token::Kind::Space : Token::Kind::Word, s.substr(i, j - i));
      t.hasColor = run.hasColor;
      t.color = run.color;
      t.width = static_cast<float>(TextRenderer::Measure(bold, px, t.text));
      tokens.push_back(std::move(t));
      i = j;
    }
  }
  return tokens;
}

}  // namespace

Label::Layout Label::Build(const std::string& text, bool rich, bool bold, int px, float maxWidth) {
  Layout layout;
  std::vector<RichTextRun> runs;
  if (rich) {
    runs = RichText::Parse(text);
  } else {
    // plain text still honours line breaks
    size_t start = 0;
    // For "a\n\nb" this gives a, break, break, b; the empty line between them keeps its height.
    while (start <= text.size()) {
      size_t nl = text.find('\n', start);
      std::string part =
          text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
      if (!part.empty()) runs.push_back(RichTextRun::Text(part));
      if (nl == std::string::npos) break;
      runs.push_back(RichTextRun::Break());
      start = nl + 1;
    }
  }
  FontMetrics metrics = TextRenderer::Metrics(bold, px);
  float spriteHeight = static_cast<float>(metrics.height);
  std::vector<Token> tokens = Tokenize(runs, bold, px, spriteHeight);

  // greedy line filling
  std::vector<std::vector<const Token*>> lines(1);
  float lineWidth = 0;
  // Lines point into tokens, so that vector must stay unchanged until the pieces are built.
  for (const Token& t : tokens) {
    if (t.kind == Token::Kind::Break) {
      lines.emplace_back();
      lineWidth = 0;
      continue;
    }
    // With a limit of 100 and 60 used, a word of 40 stays and one of 41 starts a new line.
    bool fits = maxWidth <= 0 || lineWidth + t.width <= maxWidth + 0.5f;
    // Spaces do not open a line; they may run past the edge and are trimmed below.
    if (!fits && !lines.back().empty() && t.kind != Token::Kind::Space) {
      lines.emplace_back();
      lineWidth = 0;
    }
    // Leading spaces survive only on the first line, so an indent after a line break is lost.
    if (t.kind == Token::Kind::Space && lines.back().empty() && lines.size() > 1) continue;
    lines.back().push_back(&t);
    lineWidth += t.width;
  }

  float y = 0;
  std::vector<float> lineWidths;
  std::vector<size_t> lineStarts;
  // Trailing spaces go before measuring, or they would shift centred and right-aligned lines.
  for (auto& line : lines) {
    while (!line.empty() && line.back()->kind == Token::Kind::Space) line.pop_back();
    // An empty line records the same start as the next one, so Draw finds no pieces for it.
    lineStarts.push_back(layout.pieces.size());
    float x = 0;
    size_t i = 0;
    while (i < line.size()) {
      const Token* t = line[i];
      if (t->kind == Token::Kind::Sprite) {
        Piece p;
        p.sprite = t->sprite;
        p.x = x;
        // Centres the sprite in the line: a lineSkip of 50 and a height of 40 leave 5 above it.
        p.y = y + (metrics.lineSkip - spriteHeight) / 2;
        p.w = t->width;
        p.h = spriteHeight;
        layout.pieces.push_back(std::move(p));
        x += t->width;
        ++i;
        continue;
      }
      // one texture per stretch of same-coloured words keeps kerning and draw calls sane
      std::string joined;
      size_t j = i;
      while (j < line.size() && line[j]->kind != Token::Kind::Sprite &&
             line[j]->hasColor == t->hasColor && (!t->hasColor || line[j]->color == t->color)) {
        joined += line[j]->text;
        ++j;
      }
      Piece p;
      p.texture = TextRenderer::Render(bold, px, joined);
      p.x = x;
      p.y = y;
      p.hasColor = t->hasColor;
      p.color = t->color;
      // The pen advances by the measured width, not the texture's, and does so even without a
      // texture, so later pieces keep their place.
      float w = static_cast<float>(TextRenderer::Measure(bold, px, joined));
      if (p.texture) {
        p.w = static_cast<float>(p.texture->width());
        p.h = static_cast<float>(p.texture->height());
        layout.pieces.push_back(std::move(p));
      }
      x += w;
      i = j;
    }
    lineWidths.push_back(x);
    layout.width = std::max(layout.width, x);
    y += static_cast<float>(metrics.lineSkip);
  }
  layout.height = y;
  layout.lineWidths = std::move(lineWidths);
  layout.lineStarts = std::move(lineStarts);
  return layout;
}

std::shared_ptr<const Label::Layout> Label::SharedLayout(const Key& key) {
  // Weak pointers leave ownership to the labels: a layout that nobody holds is freed and built
  // again on demand.
  static std::map<Key, std::weak_ptr<const Layout>> shared;
  static size_t pruneAt = 64;
  // A new key gets an empty slot, on which lock fails just as on an expired one.
  std::weak_ptr<const Layout>& slot = shared[key];
  if (std::shared_ptr<const Layout> layout = slot.lock()) return layout;
  auto layout =
      std::make_shared<const Layout>(Build(key.text, key.rich, key.bold, key.pixelSize,
                                           key.wrap ? static_cast<float>(key.wrapWidth) : 0));
  slot = layout;
  // The entry just added survives the pruning because the local pointer still holds it.
  if (shared.size() >= pruneAt) {
    // texts no label shows any more (a list scrolled far) leave only their keys behind
    std::erase_if(shared, [](const auto& entry) { return entry.second.expired(); });
    // Waiting for the map to double spreads the cost: with 100 entries left, the next pruning
    // comes at 200.
    pruneAt = std::max<size_t>(64, shared.size() * 2);
  }
  return layout;
}

Vec2 Label::GetPreferredSize() const {
  int px = std::max(1, static_cast<int>(std::lround(fontSize)));
  // Laid out at scale 1, so pixels equal canvas units. Nothing is cached: each call measures and
  // renders the text again.
  Layout layout = Build(text, richText, bold, px, 0);
  return {layout.width, layout.height};
}

void Label::Draw(const UiDrawArgs& args) {
  if (text.empty()) return;
  float scale = std::max(args.canvasScale, 1e-4f);
  int px = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
  // Part of the key, so a wrapped label is laid out again when its width changes; an unwrapped one
  // ignores the width.
  int wrapWidth = wrapping ? static_cast<int>(std::floor(args.rect.width * scale)) : 0;
  Key key{text, fontSize, bold, richText, wrapping, px, wrapWidth};
  if (!cached_ || key != cachedKey_) {
    cached_ = SharedLayout(key);
    cachedKey_ = std::move(key);
  }
  const Layout& layout = *cached_;
  Color base = DrawColor(args.alpha);
  // Tested after the layout is fetched, so a label still at alpha 0 has its text ready when it
  // fades in.
  if (base.a <= 0.001f) return;

  // Relies on the order of TextAlignment, three to a row: Right is 5, so column 2 and row 1.
  int column = static_cast<int>(alignment) % 3;  // 0 left, 1 centre, 2 right
  int row = static_cast<int>(alignment) / 3;     // 0 top, 1 middle, 2 bottom
  const UiRect& r = args.rect;
  float blockHeight = layout.height / scale;
  // In a rect from y 0 to 100, a middle block of 40 has its top at 70, leaving 30 on both sides.
  float top = row == 0   ? r.yMax()
              : row == 1 ? r.y + (r.height + blockHeight) / 2
                         : r.y + blockHeight;
  for (size_t l = 0; l < layout.lineStarts.size(); ++l) {
    float lineWidth = layout.lineWidths[l] / scale;
    float left = column == 0   ? r.x
                 : column == 1 ? r.x + (r.width - lineWidth) / 2
                               : r.xMax() - lineWidth;
    size_t end = l + 1 < layout.lineStarts.size() ? layout.lineStarts[l + 1] : layout.pieces.size();
    for (size_t k = layout.lineStarts[l]; k < end; ++k) {
      const Piece& p = layout.pieces[k];
      // The quad needs its bottom edge: top 70 with y 0 and h 40 at scale 1 gives 30.
      UiRect quad{left + p.x / scale, top - (p.y + p.h) / scale, p.w / scale, p.h / scale};
      if (p.sprite) {
        // inline sprites keep their own colours, faded with the text
        args.painter.SpriteQuad(*p.sprite, args.toPixels, quad, {1, 1, 1, base.a}, false, 1);
        continue;
      }
      // A span's colour replaces the label's but keeps the state tint; base.a already contains the
      // tint's alpha, so that is not multiplied in again.
      Color c = base;
      if (p.hasColor)
        c = {p.color.r * stateTint.r, p.color.g * stateTint.g, p.color.b * stateTint.b,
             p.color.a * base.a};
      SpriteRect src{0, 0, p.texture->width(), p.texture->height()};
      args.painter.Quad(p.texture.get(), src, args.toPixels, quad, c);
    }
  }
}
