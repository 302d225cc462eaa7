// Bottom controls make room for the bottom banner while it shows.

#include "core/banner_strip.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/services/desktop/sandbox_ad_network.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

namespace {

TEST(BannerStrip, RaisesItsRowWhileABottomBannerShowsAndOnlyThen) {
  Log::SetStderr(false);
  Engine engine;
  auto canvas = UiStyle::NewCanvas("Screen");
  GameObject* row = UiStyle::AddUiObject(canvas.get(), "Holders", {1000, 200});
  auto* rect = row->GetComponent<RectTransform>();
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
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 120);
  EXPECT_FLOAT_EQ(strip->lift(), 0);
  Log::SetStderr(true);
}

}  // namespace
