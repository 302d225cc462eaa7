// The download chain against loopback servers: catalogue, distribution table, archive, icon.

#include <gtest/gtest.h>

#include "promotion/cross_promotion_manager.h"
#include "promotion_fixture.h"
#include "support/loopback_http_server.h"

namespace {

// Runs CrossPromotionManager against loopback servers and checks which game it chooses, what it
// fetches and what it leaves on disk. The catalogue names the table's address and the games'
// archives, the table maps a GameId to a game key, and the chosen game's archive is unpacked into
// CrossPromotion/PromoResource. Start builds a manager and returns once downloads are idle, so a
// test sets the answers first and calls it again to play a later program start over the same data
// folder.
constexpr const char* kBom = "\xEF\xBB\xBF";

class PromotionChain : public PromotionTest {
 protected:
  // The catalogue, the table and the archives each come from a server of their own.
  LoopbackHttpServer catalogueServer, tableServer, archiveServer, otherArchiveServer;

  // The two games point at different archive servers, which lets request counts tell which one was
  // chosen. Only bouncy carries IsPotrait.
  std::string Catalogue(bool withBom = true) const {
    std::string json = R"({"urlDistributions": ")" + tableServer.Url("/table.csv") +
                       R"(", "GameInformations": {
        "default": {"GameName": "Default Game", "GameUrl": "https://example.com/default",
                    "GameResourceDownloadUrl": ")" +
                       otherArchiveServer.Url("/other.zip") + R"("},
        "bouncy": {"GameName": "Bouncy", "GameUrl": "https://example.com/bouncy",
                   "GameResourceDownloadUrl": ")" +
                       archiveServer.Url("/file.zip") + R"(", "IsPotrait": true}}})";
    return withBom ? kBom + json : json;
  }
  void ServeArchive(LoopbackHttpServer& server, const fs::path& archive) {
    server.SetAnswer({200, ReadText(archive), "application/zip"});
  }

  // The fields are set before the first frame, since that is when the manager begins to fetch. A
  // wait that times out is reported, but the manager is still returned. Tests destroy the earlier
  // manager before calling this again, so two never work on one folder.
  CrossPromotionManager* Start(const std::string& gameId) {
    GameObject* object = GameObject::Create("CrossPromotionManager");
    auto* downloader = object->AddComponent<FileDownloader>();
    auto* manager = object->AddComponent<CrossPromotionManager>();
    manager->downloader = downloader;
    manager->UrlInformation = catalogueServer.Url("/promotion_infor");
    manager->GameId = gameId;
    EXPECT_TRUE(StepUntilIdle()) << AllLines();
    return manager;
  }
};

TEST_F(PromotionChain, DownloadsTheChosenGameAndLoadsItsIcon) {
  catalogueServer.SetAnswer(200, Catalogue());
  // the escape spells "abcA"; the carriage returns of the table's line ends are dropped
  tableServer.SetAnswer(200, "GameId,Promotion\r\nother,default\r\nabc\\u0041,bouncy\r\n");
  ServeArchive(archiveServer, ResourceArchive(true, {255, 0, 0, 255}));

  CrossPromotionManager* manager = Start("abcA");

  ASSERT_TRUE(manager->IsHavePromotion()) << AllLines();
  EXPECT_EQ(manager->distributions.at("abcA"), "bouncy");
  EXPECT_EQ(manager->GetPromoGameName(), "Bouncy");
  EXPECT_EQ(manager->GetPromoGameUrl(), "https://example.com/bouncy");
  EXPECT_TRUE(manager->IsPromotionGamePotrait());
  ASSERT_NE(manager->GetPromoGameIcon(), nullptr) << AllLines();
  // ResourceArchive draws its icon 16 pixels wide, so this width shows the picture came from the
  // served file.
  EXPECT_EQ(manager->GetPromoGameIcon()->rect.w, 16);
  EXPECT_EQ(manager->GetPromoGameGifPath(), "CrossPromotion/PromoResource/gif.gif");
  EXPECT_TRUE(fs::exists(Data("CrossPromotion/Downloads/file.zip")));
  EXPECT_EQ(archiveServer.Requests().at(0).target, "/file.zip");
  EXPECT_EQ(otherArchiveServer.RequestCount(), 0u);
  EXPECT_TRUE(Logged(LogLevel::Info,
                     "Unziped success to : " + Data("CrossPromotion/PromoResource").string()));
  EXPECT_TRUE(Logged(LogLevel::Info, "Save Success!!!"));
}

// The table has a row, but for another GameId, so the lookup misses and falls back to the
// catalogue's "default" entry, whose archive is on the other server.
TEST_F(PromotionChain, AKeyMissingFromTheTableChoosesTheDefaultGame) {
  catalogueServer.SetAnswer(200, Catalogue());
  tableServer.SetAnswer(200, "GameId,Promotion\nsomeone-else,bouncy\n");
  ServeArchive(otherArchiveServer, ResourceArchive(false));

  CrossPromotionManager* manager = Start("not-in-the-table");

  ASSERT_TRUE(manager->IsHavePromotion()) << AllLines();
  EXPECT_EQ(manager->GetPromoGameName(), "Default Game");
  EXPECT_FALSE(manager->IsPromotionGamePotrait());
  EXPECT_NE(manager->GetPromoGameIcon(), nullptr);
  // this archive has no animation
  EXPECT_EQ(manager->GetPromoGameGifPath(), "");
  EXPECT_EQ(archiveServer.RequestCount(), 0u);
}

// The catalogue arrives, but the table answers 500. Without a table no game is chosen, not even
// the default, so neither archive is requested and no folder appears.
TEST_F(PromotionChain, AFailedDownloadStopsTheChainWhereItFailed) {
  catalogueServer.SetAnswer(200, Catalogue());
  tableServer.SetAnswer(500, "down");
  CrossPromotionManager* manager = Start("abcA");
  EXPECT_FALSE(manager->IsHavePromotion());
  EXPECT_TRUE(Logged(LogLevel::Error, "Download error: ")) << AllLines();
  EXPECT_EQ(archiveServer.RequestCount(), 0u);
  EXPECT_EQ(otherArchiveServer.RequestCount(), 0u);
  EXPECT_FALSE(fs::exists(Data("CrossPromotion")));
}

TEST_F(PromotionChain, AnUnreadableCatalogueChoosesNothing) {
  // A truncated object, a body shorter than the three-byte mark, and valid JSON that is an array
  // instead of an object.
  for (std::string body :
       {std::string("{\"GameInformations\": "), std::string("ab"), std::string(kBom) + "[1, 2]"}) {
    catalogueServer.SetAnswer(200, body);
    CrossPromotionManager* manager = Start("abcA");
    EXPECT_FALSE(manager->IsHavePromotion()) << body;
    EXPECT_EQ(tableServer.RequestCount(), 0u) << body;
    DestroyImmediate(manager->gameObject());
  }
}

// Dropping three bytes without looking for the mark would cut into the JSON, and no name would be
// found.
TEST_F(PromotionChain, ACatalogueWithoutByteOrderMarkIsReadWhole) {
  catalogueServer.SetAnswer(200, Catalogue(false));
  tableServer.SetAnswer(200, "GameId,Promotion\nabcA,bouncy\n");
  ServeArchive(archiveServer, ResourceArchive(false));
  CrossPromotionManager* manager = Start("abcA");
  EXPECT_EQ(manager->GetPromoGameName(), "Bouncy") << AllLines();
}

TEST_F(PromotionChain, AResourceUnpackedEarlierStaysUsableWhenItsDownloadFails) {
  catalogueServer.SetAnswer(200, Catalogue());
  tableServer.SetAnswer(200, "GameId,Promotion\nabcA,bouncy\n");
  ServeArchive(archiveServer, ResourceArchive(true));
  // A first full run leaves the unpacked icon and animation in the data folder; destroying the
  // manager ends that run.
  DestroyImmediate(Start("abcA")->gameObject());

  // next start: the archive server fails, the same game is chosen
  archiveServer.SetAnswer(404, "");
  CrossPromotionManager* manager = Start("abcA");
  EXPECT_TRUE(Logged(LogLevel::Error, "Download error: "));
  EXPECT_NE(manager->GetPromoGameIcon(), nullptr) << AllLines();
  EXPECT_EQ(manager->GetPromoGameGifPath(), "CrossPromotion/PromoResource/gif.gif");
  DestroyImmediate(manager->gameObject());

  // another game's archive fails: the earlier icon is not that game's, so none shows
  tableServer.SetAnswer(200, "GameId,Promotion\nabcA,default\n");
  otherArchiveServer.SetAnswer(404, "");
  manager = Start("abcA");
  EXPECT_EQ(manager->GetPromoGameName(), "Default Game");
  // The icon.png of bouncy is still unpacked at this point, so the manager has to know which game
  // the folder belongs to rather than just test for the file.
  EXPECT_EQ(manager->GetPromoGameIcon(), nullptr);
}

TEST_F(PromotionChain, ANewArchiveReplacesTheEarlierFilesWhole) {
  catalogueServer.SetAnswer(200, Catalogue());
  tableServer.SetAnswer(200, "GameId,Promotion\nabcA,bouncy\n");
  ServeArchive(archiveServer, ResourceArchive(true));
  DestroyImmediate(Start("abcA")->gameObject());
  ASSERT_TRUE(fs::exists(Data("CrossPromotion/PromoResource/gif.gif")));

  // The new archive has an icon and no gif, so a gif path could come only from files kept from the
  // first unpacking.
  ServeArchive(archiveServer, ResourceArchive(false));
  CrossPromotionManager* manager = Start("abcA");
  EXPECT_NE(manager->GetPromoGameIcon(), nullptr);
  EXPECT_EQ(manager->GetPromoGameGifPath(), "") << "the earlier game's animation lingered";

  // an archive that is not a zip leaves the folder as it was
  DestroyImmediate(manager->gameObject());
  // Status 200 makes the download itself succeed, so the failure happens at unpacking.
  archiveServer.SetAnswer(200, "not a zip");
  manager = Start("abcA");
  EXPECT_TRUE(Logged(LogLevel::Error, "Unzip failed: "));
  EXPECT_TRUE(fs::exists(Data("CrossPromotion/PromoResource/icon.png")));
}

TEST_F(PromotionChain, NoAddressFetchesNothing) {
  GameObject* object = GameObject::Create("CrossPromotionManager");
  auto* manager = object->AddComponent<CrossPromotionManager>();
  manager->downloader = object->AddComponent<FileDownloader>();
  manager->UrlInformation = CrossPromotionManager::CatalogueAddress("");
  // A manager with an address sends its first request within this frame, so a count of 0 after it
  // means none was sent.
  engine->Step();
  EXPECT_EQ(HttpClient::PendingCount(), 0u);
  EXPECT_FALSE(manager->IsHavePromotion());
  EXPECT_EQ(catalogueServer.RequestCount(), 0u);
  EXPECT_EQ(CrossPromotionManager::CatalogueAddress("promo.example.com"),
            "https://promo.example.com/promotion_infor");
  EXPECT_EQ(CrossPromotionManager::CatalogueAddress("http://127.0.0.1:8932/"),
            "http://127.0.0.1:8932/promotion_infor");
}

}  // namespace
