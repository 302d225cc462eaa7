// A view built aside with the picture its card grows in from: the card opened takes it and
// draws anew only where it differs from the view aside, the same pixels as drawing its own.

#include "core/view_aside.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/render/cached_layer.h"
#include "platform/render/rgba_image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_fixture.h"

namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1}, kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

struct Card {
  std::string text = "Spin to win";
  Color face = Color::White();
  Color band{0.9f, 0.9f, 0.8f, 1};
  Vec2 size{600, 500};
};

// A dialog's view under `canvas`: a card, a panel with no graphic of its own, holding a
// shadow, its face, a band over a third of it, a picture and a text.
GameObject* AddView(GameObject* canvas, const Card& card) {
  GameObject* view = UiStyle::AddUiObject(canvas, "View", {1080, 1920});
  GameObject* panel = UiStyle::AddPanel(view, card.size, card.face);
  panel->GetComponent<RectTransform>()->anchoredPosition = {21, -13};
  Image* band = UiStyle::AddImage(panel, "Band", {card.size.x, card.size.y * 0.36f}, card.band);
  band->GetComponent<RectTransform>()->anchoredPosition = {0, -card.size.y * 0.25f};
  Image* picture = UiStyle::AddImage(panel, "Picture", {160, 120}, kRed);
  picture->GetComponent<RectTransform>()->anchoredPosition = {-150, 100};
  UiStyle::AddLabel(panel, card.text, 40, kBlue, {400, 70});
  panel->AddComponent<CachedLayer>()->whileAnimating = true;
  return view;
}

class ViewAsideTest : public UiTest {
 protected:
  struct Opened {
    RgbaImage frame;
    int taken = 0, redraws = 0;
  };

  // The first frame of `shown` growing in over a grey screen, with `aside` (when not null)
  // prepared to the end beforehand.
  Opened Open(const Card& shown, const Card* aside) {
    // frames at rest, beside which its picture is drawn
    engine->StepFrames(2);
    ViewAside prepared;
    if (aside) {
      auto root = UiStyle::NewCanvas("Aside");
      AddView(root.get(), *aside);
      prepared.Start(std::move(root), {}, true);
      for (int i = 0; i < 1000 && !prepared.Step(); ++i) {
      }
      EXPECT_EQ(prepared.readyLayerPictures(), 1u);
    }
    GameObject* canvas = MakeCanvas();
    MakeImage(canvas, {0, 0}, {1080, 1920}, kGrey);
    GameObject* view = AddView(canvas, shown);
    view->transform().SetLocalScale(0.8f);
    engine->Step();
    Opened opened;
    backend->ReadPixels(opened.frame);
    auto* layer = view->GetComponentInChildren<CachedLayer>();
    opened.taken = layer->takenAhead();
    opened.redraws = layer->redraws();
    DestroyImmediate(canvas);
    return opened;
  }
};

TEST_F(ViewAsideTest, ACardOpenedTakesThePictureMadeAheadWhereItDiffersLittle) {
  const Card shown;
  Card otherText;
  otherText.text = "Spin again";
  Card otherBand;
  otherBand.band = {0.6f, 0.8f, 0.6f, 1};
  Card otherFace;
  otherFace.face = kGrey;
  Card otherSize;
  otherSize.size = {640, 500};
  struct Case {
    const char* name;
    const Card* aside;
    bool taken;
  };
  const Case cases[] = {
      {"nothing made ahead", nullptr, false},
      {"the same card", &shown, true},
      {"another text: drawn again there", &otherText, true},
      {"another band, a third of it: drawn again there", &otherBand, true},
      {"another face: all of it differs", &otherFace, false},
      {"another size", &otherSize, false},
  };
  const Opened own = Open(shown, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Opened opened = Open(shown, c.aside);
    EXPECT_EQ(opened.taken, c.taken ? 1 : 0);
    EXPECT_EQ(opened.redraws, c.taken ? 0 : 1);
    EXPECT_TRUE(opened.frame.pixels == own.frame.pixels);
  }
}

TEST_F(ViewAsideTest, WhatItMadeAheadGoesWhenItIsReset) {
  engine->StepFrames(2);  // a renderer to draw it with, at rest
  ViewAside prepared;
  auto root = UiStyle::NewCanvas("Aside");
  AddView(root.get(), Card{});
  prepared.Start(std::move(root), {}, true);
  for (int i = 0; i < 1000 && !prepared.Step(); ++i) {
  }
  ASSERT_EQ(prepared.readyLayerPictures(), 1u);
  // its picture, and the canvas it is drawn in until taken: the card's size twice
  EXPECT_GE(prepared.layerPictureBytes(), 2u * 300 * 250 * 4);
  prepared.Reset();
  EXPECT_EQ(prepared.readyLayerPictures(), 0u);
  EXPECT_EQ(prepared.layerPictureBytes(), 0u);

  // without asking for them, none is made
  auto plain = UiStyle::NewCanvas("Aside");
  AddView(plain.get(), Card{});
  prepared.Start(std::move(plain));
  for (int i = 0; i < 1000 && !prepared.Step(); ++i) {
  }
  EXPECT_EQ(prepared.readyLayerPictures(), 0u);
}

TEST_F(ViewAsideTest, PreparedWithItsCardsPictureItWaitsForFramesNotDrawnWhole) {
  GameObject* canvas = MakeCanvas();
  Image* background = MakeImage(canvas, {0, 0}, {1080, 1920}, kGrey);
  engine->Step();
  ViewAside prepared;
  auto root = UiStyle::NewCanvas("Aside");
  AddView(root.get(), Card{});
  prepared.Start(std::move(root), {}, true);
  // a screen fading in: every frame is drawn whole
  for (int frame = 0; frame < 20; ++frame) {
    background->color.a = 0.98f - 0.02f * static_cast<float>(frame);
    engine->Step();
    for (int i = 0; i < 50; ++i) prepared.Step();
  }
  EXPECT_EQ(prepared.readyLayerPictures(), 0u);
  engine->Step();  // at rest
  for (int i = 0; i < 1000 && !prepared.Step(); ++i) {
  }
  EXPECT_EQ(prepared.readyLayerPictures(), 1u);
}

}  // namespace
