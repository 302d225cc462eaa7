#pragma once
// The one game of the makers that this application promotes. At start it downloads the
// promotion catalogue, the distribution table that says which game this application shows,
// and that game's resource archive, unpacks the archive under the data folder and loads the
// icon. Any failed step ends the chain with a log line; the views show what was reached.

#include <map>
#include <optional>
#include <string>

#include "core/singleton.h"
#include "platform/render/sprite.h"
#include "promotion/file_downloader.h"
#include "promotion/promotion_game.h"

class CrossPromotionManager : public SingletonDontDestroyMono<CrossPromotionManager> {
 public:
  static constexpr const char* folderMain = "/CrossPromotion";
  static constexpr const char* folderDownloadFile = "/Downloads";
  static constexpr const char* folderUnzipRes = "/PromoResource";
  static constexpr const char* FileName = "/file.zip";
  static constexpr const char* GifName = "/gif.gif";
  static constexpr const char* DefaultPromoGame = "default";

  // The catalogue's address; empty: no promotion, nothing is fetched.
  std::string UrlInformation;
  std::string GameId = DefaultPromoGame;
  Handle<FileDownloader> downloader;
  std::optional<CrossPromotionInformation> crossPromotionInformation;
  std::map<std::string, std::string> distributions;
  std::optional<::PromotionGame> PromotionGame;  // none until chosen

  // "https://" + host + "/promotion_infor"; a host given with its scheme keeps it.
  static std::string CatalogueAddress(const std::string& host);

  void SyncPromotionInfor();
  void InitPromotion() { SyncPromotionInfor(); }

  bool IsHavePromotion() const { return PromotionGame.has_value(); }
  bool IsPromotionGamePotrait() const { return PromotionGame && PromotionGame->IsPotrait; }
  std::string GetPromoGameName() const;
  std::string GetPromoGameUrl() const;
  SpritePtr GetPromoGameIcon() const;
  // "CrossPromotion/PromoResource/gif.gif" when that file exists under the data folder.
  std::string GetPromoGameGifPath() const;
  // "file://" + data folder + "/CrossPromotion/PromoResource/" + name + ".png".
  static std::string GetPathImageResource(const std::string& name);
  static bool IsFileExist(const std::string& path);

  // Grows each time the chain reaches a new state (game chosen, icon loaded), so views can
  // tell when to show it again.
  int revision() const { return revision_; }

  // The steps of the chain, in order; each is public so tests can start from it.
  void OnCatalogueDownloaded(const std::string& body);
  void OnDistributionsDownloaded(const std::string& table);
  bool ChoosePromotionGame();
  void DownloadPromotionResource();
  void UnzipAndLoadIcon();
  void LoadIcon();

 protected:
  void Awake() override;
  void Start() override;

 private:
  static std::string MainFolder();
  std::string resourceUrl_;  // the address of the archive being unpacked
  int revision_ = 0;
};
