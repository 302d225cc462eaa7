// The hub as the program builds it, with the promotion served from loopback or not at all.

#include <gtest/gtest.h>

#include "app/scenes.h"
#include "platform/audio/audio.h"
#include "platform/engine/scene.h"
#include "platform/gif/animated_gif_player.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "promotion/cross_promotion_manager.h"
#include "promotion/promotion_entry.h"
#include "promotion/promotion_panel.h"
#include "promotion_fixture.h"
#include "support/loopback_http_server.h"

namespace {

// Loads the start scene through the program's own scene registration and drives the promotion from
// the catalogue request to the opened game page. LoadHub puts the host into the configuration
// before the scene is registered and loaded; the tests then step the engine and look at the
// PromotionEntry found in the scene. The loopback servers are members, so they exist from before
// SetUp until after TearDown has cancelled pending requests.
class HubPromotion : public PromotionTest {
 protected:
  void SetUp() override {
    PromotionTest::SetUp();
    Audio::Init(true);
  }
  void TearDown() override {
    // The base destroys the engine first, so no frame runs while the configuration is emptied and
    // audio shuts down.
    PromotionTest::TearDown();
    Application::SetConfig(nlohmann::ordered_json::object());
    Audio::Shutdown();
  }

  PromotionEntry* LoadHub(const std::string& host) {
    nlohmann::ordered_json config;
    config["CrossPromotion"] = {{"host", host}, {"GameId", "puzzle-trio"}};
    Application::SetConfig(config);
    RegisterApplicationScenes();
    SceneManager::LoadSceneImmediate("Scene_StartGame");
    auto entries = FindObjectsOfType<PromotionEntry>();
    return entries.empty() ? nullptr : entries.front();
  }

  LoopbackHttpServer catalogueServer, tableServer, archiveServer;
};

TEST_F(HubPromotion, TheServedGameAppearsWithItsIconAndAnimationAndLeadsToItsPage) {
  // The table holds just its header, so puzzle-trio has no row and the "default" game is chosen.
  // The catalogue gives no IsPotrait, which leads to the landscape panel below.
  catalogueServer.SetAnswer(
      200, "\xEF\xBB\xBF{\"urlDistributions\": \"" + tableServer.Url("/t") +
               "\", \"GameInformations\": {\"default\": {\"GameName\": \"Bouncy\", "
               "\"GameUrl\": \"https://example.com/bouncy\", \"GameResourceDownloadUrl\": \"" +
               archiveServer.Url("/file.zip") + "\"}}}");
  tableServer.SetAnswer(200, "GameId,Promotion\n");
  archiveServer.SetAnswer({200, ReadText(ResourceArchive(true)), "application/zip"});

  PromotionEntry* entry = LoadHub(catalogueServer.Url("/"));
  ASSERT_NE(entry, nullptr);
  // The icon comes out of the archive, the last download, so waiting for it covers the whole
  // chain.
  ASSERT_TRUE(StepUntil([] {
    auto* manager = CrossPromotionManager::Instance();
    return manager && manager->GetPromoGameIcon() != nullptr;
  })) << AllLines();
  EXPECT_EQ(catalogueServer.Requests().at(0).target, "/promotion_infor");
  // One more frame lets the entry react to the icon before its head is checked.
  engine->Step();
  ASSERT_TRUE(entry->head->activeInHierarchy());
  EXPECT_EQ(entry->headIcon->sprite, CrossPromotionManager::Instance()->GetPromoGameIcon());

  entry->head->GetComponent<Button>()->Click();
  engine->Step();
  PromotionPanel* shown = nullptr;
  for (auto* panel : entry->popup->GetComponentsInChildren<PromotionPanel>()) shown = panel;
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->gameObject()->name(), "PanelLandscape");
  EXPECT_EQ(shown->imageIcon->sprite, CrossPromotionManager::Instance()->GetPromoGameIcon());
  auto* player = shown->gifPlayer->gameObject()->GetComponent<AnimatedGifPlayer>();
  EXPECT_TRUE(player->isPlaying());
  EXPECT_EQ(player->frameCount(), 2);
  shown->buttonDownload->Click();
  EXPECT_EQ(AppInfo::OpenedAddresses(), std::vector<std::string>{"https://example.com/bouncy"});
}

TEST_F(HubPromotion, NoHostShowsNothingAndFetchesNothing) {
  PromotionEntry* entry = LoadHub("");
  ASSERT_NE(entry, nullptr);
  // Thirty frames give a stray request or a late popup time to show itself.
  for (int i = 0; i < 30; ++i) engine->Step();
  EXPECT_FALSE(entry->head->activeSelf());
  EXPECT_FALSE(entry->popup->activeSelf());
  EXPECT_EQ(HttpClient::PendingCount(), 0u);
  EXPECT_FALSE(fs::exists(Data("CrossPromotion")));
  EXPECT_TRUE(Logged(LogLevel::Info, "Cross promotion off: no catalogue address"));
}

}  // namespace
