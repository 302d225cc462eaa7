// Bottom controls make room for the bottom banner while it shows.

#include "core/banner_strip.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/screen.h"
#include "platform/render/camera.h"
#include "platform/services/desktop/sandbox_ad_network.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

namespace {

// Moves one banner through bottom, top and hidden states and checks that the row's height follows
// it after a single frame each time.
TEST(BannerStrip, RaisesItsRowWhileABottomBannerShowsAndOnlyThen) {
  Log::SetStderr(false);
  Engine engine;
  auto canvas = UiStyle::NewCanvas("Screen");
  GameObject* row = UiStyle::AddUiObject(canvas.get(), "Holders", {1000, 200});
  auto* rect = row->GetComponent<RectTransform>();
  // Both anchors sit at the bottom centre, so anchoredPosition.y is measured upwards from the
  // canvas's lower edge and a lift is simply added to it.
  rect->SetAnchors({0.5f, 0}, {0.5f, 0});
  rect->anchoredPosition = {0, 120};
  auto* strip = row->AddComponent<BannerStrip>();
  SceneManager::GetActiveScene().Add(std::move(canvas));
  SandboxAdNetwork* ads = SandboxAdNetwork::Of(SandboxNetwork::AdMob);
  ASSERT_NE(ads, nullptr);

  struct Step {
    bool show;
    AdPosition where;
    float y;
  };
  // The last step repeats the first: the row must again stand at 120 plus one strip height, which
  // shows that the lift is added to its own place and does not pile up.
  for (const Step& step : {Step{true, AdPosition::Bottom, 120 + BannerStrip::Height()},
                           Step{true, AdPosition::Top, 120}, Step{false, AdPosition::Bottom, 120},
                           Step{true, AdPosition::Bottom, 120 + BannerStrip::Height()}}) {
    if (step.show) {
      ads->ShowBanner(step.where);
    } else {
      ads->HideBanner();
    }
    engine.Step();
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, step.y);
  }
  // a row that leaves its screen goes back to its own place
  row->SetActive(false);
  // The bottom banner is still showing and no frame has run since, so the row is put back by the
  // deactivation itself.
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 120);
  EXPECT_FLOAT_EQ(strip->lift(), 0);
  Log::SetStderr(true);
}


// Canvas units from the view's bottom of a world row, as the camera draws it now.
float CanvasY(const Camera& camera, float worldY) {
  // Scales screen pixels to canvas units: a point halfway up the screen gives half of
  // kReferenceHeight, whatever the screen's size.
  return camera.WorldToScreenPoint({0, worldY, 0}).y * Canvas::kReferenceHeight /
         static_cast<float>(Screen::height());
}

TEST(BannerStripCamera, FitsTheBoardAboveTheStripThenPutsTheCameraBack) {
  Log::SetStderr(false);
  Engine engine;
  Scene& scene = SceneManager::GetActiveScene();
  auto cameraObject = GameObject::New("Camera");
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->orthographicSize = 5.35f;
  // An off-centre start, so that putting the camera back can be told apart from resetting it to
  // zero.
  cameraObject->transform().SetPosition({0.5f, 0.25f, -10});
  scene.Add(std::move(cameraObject));
  auto decor = GameObject::New("Sky");
  decor->transform().SetPosition({0, 4.5f, 0});
  decor->transform().SetLocalScale({10, 2, 1});
  GameObject* sky = scene.Add(std::move(decor));
  auto play = GameObject::New("Play");
  auto* room = play->AddComponent<BannerStripCamera>();
  GameObject* board = scene.Add(std::move(play));
  // Pinned objects are moved and scaled along with the camera so that they look unchanged; their
  // transforms must therefore be restored too.
  room->pinned = {sky};
  SandboxAdNetwork* ads = SandboxAdNetwork::Of(SandboxNetwork::AdMob);
  ASSERT_NE(ads, nullptr);
  const float skyBefore = CanvasY(*camera, 4.5f);

  struct Case {
    float worldBottom, worldTop, freeBottom, freeTop;
    bool zooms;  // false: the area already fits and only moves
  };
  // The first case squeezes 5.2 world units into 785 canvas units, about 151 for each, and needs a
  // zoom. The last has 800 for 2, or 400 each, so moving the camera is enough.
  for (const Case& c : {Case{-2.9f, 2.3f, 585, 1370, true}, Case{-4.1f, 3.5f, 395, 1584, true},
                        Case{-1, 1, 600, 1400, false}}) {
    SCOPED_TRACE(c.worldBottom);
    room->worldBottom = c.worldBottom;
    room->worldTop = c.worldTop;
    room->freeBottom = c.freeBottom;
    room->freeTop = c.freeTop;
    ads->ShowBanner(AdPosition::Bottom);
    engine.Step();
    EXPECT_EQ(room->zoom() > 1, c.zooms);
    const float bottom = CanvasY(*camera, c.worldBottom), top = CanvasY(*camera, c.worldTop);
    // In every case the area must lie within the free band; where a zoom was needed it must also
    // fill the band from edge to edge, within half a canvas unit.
    EXPECT_GE(bottom, c.freeBottom - 0.5f);
    EXPECT_LE(top, c.freeTop + 0.5f);
    if (c.zooms) {
      EXPECT_NEAR(bottom, c.freeBottom, 0.5f);
      EXPECT_NEAR(top, c.freeTop, 0.5f);
    }
    // the screen's decoration stays where it was drawn
    EXPECT_NEAR(CanvasY(*camera, sky->transform().position().y), skyBefore, 0.5f);
    EXPECT_FLOAT_EQ(camera->transform().position().x, 0.5f);

    // Each case ends with the banner hidden and the original view back, so the next one does not
    // start from a shifted camera.
    ads->HideBanner();
    engine.Step();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.35f);
    EXPECT_FLOAT_EQ(camera->transform().position().y, 0.25f);
    EXPECT_FLOAT_EQ(sky->transform().position().y, 4.5f);
    EXPECT_FLOAT_EQ(sky->transform().localScale().x, 10);
  }
  // leaving the screen while the banner shows gives the camera back too
  room->worldBottom = -2.9f;
  room->worldTop = 2.3f;
  room->freeBottom = 585;
  room->freeTop = 1370;
  ads->ShowBanner(AdPosition::Bottom);
  engine.Step();
  // Makes sure the camera really is changed at this point; otherwise the checks after the
  // deactivation would pass without proving anything.
  EXPECT_GT(room->zoom(), 1);
  board->SetActive(false);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5.35f);
  EXPECT_FLOAT_EQ(camera->transform().position().y, 0.25f);
  ads->HideBanner();
  Log::SetStderr(true);
}

}  // namespace
