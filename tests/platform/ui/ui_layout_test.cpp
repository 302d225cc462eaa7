// Rich text markup and anchored layout: pure functions checked against tables.

#include <gtest/gtest.h>

#include "platform/render/rich_text.h"
#include "platform/engine/screen.h"
#include "platform/ui/label.h"
#include "ui_fixture.h"

namespace {

// Compact rendering of runs: text as is, colours as {RRGGBB:text}, sprites as [name], breaks |.
std::string Describe(const std::vector<RichTextRun>& runs) {
  std::string out;
  for (const RichTextRun& r : runs) {
    switch (r.kind) {
      case RichTextRun::Kind::LineBreak:
        out += "|";
        break;
      case RichTextRun::Kind::Sprite:
        out += "[" + r.sprite + "]";
        break;
      case RichTextRun::Kind::Text:
        if (!r.hasColor) {
          out += r.text;
        } else {
          char hex[8];
          std::snprintf(hex, sizeof hex, "%02X%02X%02X", static_cast<int>(r.color.r * 255 + 0.5f),
                        static_cast<int>(r.color.g * 255 + 0.5f),
                        static_cast<int>(r.color.b * 255 + 0.5f));
          out += "{" + std::string(hex) + ":" + r.text + "}";
        }
        break;
    }
  }
  return out;
}

}  // namespace

TEST(RichTextTest, ParsesSpansSpritesAndLeavesUnknownMarkupAsText) {
  struct Case {
    const char* markup;
    const char* expected;
  } cases[] = {
      {"plain", "plain"},
      {"a <#FF8800>b</color> c", "a {FF8800:b} c"},
      {"<#ff0000>x<#00FF00>y</color>z</color>w", "{FF0000:x}{00FF00:y}{FF0000:z}w"},
      {"<color=#112233>k</color>", "{112233:k}"},
      {"<#FF000080>half", "{FF0000:half}"},
      {"gain 5 <sprite=\"coin\" index=0>!", "gain 5 [coin]!"},
      {"<sprite=\"coin\" index=2>", "[coin_2]"},
      {"<sprite name=\"star\"> x3", "[star] x3"},
      {"<sprite name=star>", "[star]"},
      {"line1\nline2", "line1|line2"},
      {"<b>bold</b>", "<b>bold</b>"},            // unknown tags stay text
      {"<#GG0000>no", "<#GG0000>no"},            // bad colour
      {"<sprite index=1>", "<sprite index=1>"},  // no sprite named
      {"<sprite=\"coin\" index=-1>", "<sprite=\"coin\" index=-1>"},
      {"a < b > c", "a < b > c"},
      {"1 < 2", "1 < 2"},
      {"<<#FF0000>r", "<{FF0000:r}"},
      {"</color>stray", "stray"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Describe(RichText::Parse(c.markup)), c.expected) << c.markup;
  }
}

TEST(RectTransformTest, ResolvesAnchorsPivotAndSize) {
  const UiRect parent{-500, -1000, 1000, 2000};
  struct Case {
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    UiRect rect;
    Vec2 pivotInParent;
  } cases[] = {
      // centred fixed size
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {-100, -50, 200, 100}, {0, 0}},
      // stretched with an inset
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {-480, -980, 960, 1960}, {0, 0}},
      // top bar: full width, 150 high, hanging from the top edge
      {{0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {0, 150}, {-500, -150, 1000, 150}, {0, 980}},
      // bottom-left corner button
      {{0, 0}, {0, 0}, {0, 0}, {30, 40}, {300, 120}, {0, 0, 300, 120}, {-470, -960}},
  };
  for (const Case& c : cases) {
    RectTransform rt;
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    rt.anchoredPosition = c.anchoredPosition;
    rt.sizeDelta = c.sizeDelta;
    UiRect rect;
    Vec2 pivot;
    RectTransform::Resolve(rt, parent, rect, pivot);
    EXPECT_EQ(rect, c.rect);
    EXPECT_EQ(pivot, c.pivotInParent);
  }
}

TEST_F(UiTest, LayoutFollowsTheViewAndTheTransformOnTop) {
  GameObject* canvas = MakeCanvas();
  GameObject* bar = UiStyle::AddUiObject(canvas, "Bar");
  auto* rt = bar->GetComponent<RectTransform>();
  rt->SetAnchors({0, 1}, {1, 1});
  rt->pivot = {0.5f, 1};
  rt->sizeDelta = {0, 200};
  GameObject* child = UiStyle::AddUiObject(bar, "Child", {100, 100});
  engine->Step();
  EXPECT_EQ(rt->rect(), (UiRect{-540, -200, 1080, 200}));
  // the child sits at the bar's centre: 100 units (50 px) below the top
  EXPECT_EQ(child->GetComponent<RectTransform>()->LocalToScreen({0, 0}), Vec2(270, 910));

  // a wider view keeps the reference height and gains width
  backend.reset();
  backend = std::make_unique<HeadlessBackend>(960, 960);
  backend->Attach(*engine);
  engine->Step();
  EXPECT_FLOAT_EQ(rt->rect().width, 1920);

  // scale and offset of the transform apply about the pivot
  child->transform().SetLocalScale(2.0f);
  child->transform().SetLocalPosition({50, 0, 0});
  engine->Step();
  auto* crt = child->GetComponent<RectTransform>();
  EXPECT_TRUE(crt->ContainsScreenPoint({480 + 25 + 45, 910}));  // 100 units wide, doubled
  EXPECT_FALSE(crt->ContainsScreenPoint({480 + 25 + 55, 910}));
}

TEST_F(UiTest, LabelWrapsAtItsWidthAndReusesItsLayout) {
  Label::Layout one = Label::Build("alpha beta gamma", true, false, 26, 0);
  Label::Layout wrapped = Label::Build("alpha beta gamma", true, false, 26, one.width * 0.6f);
  EXPECT_EQ(one.lineStarts.size(), 1u);
  EXPECT_EQ(wrapped.lineStarts.size(), 2u);
  EXPECT_LE(wrapped.width, one.width * 0.6f);
  EXPECT_GT(wrapped.height, one.height);

  // a sprite stands in the line at the text's height
  Label::Layout withSprite =
      Label::Build("5 <sprite name=\"" + Sprites::White()->name + "\">", true, false, 26, 0);
  ASSERT_EQ(withSprite.pieces.size(), 2u);
  EXPECT_NEAR(withSprite.pieces[1].h, withSprite.pieces[1].w, 0.5f);
  EXPECT_GT(withSprite.pieces[1].h, 20);
}
