/*
 * Runs a chain of downloads in which one answer starts the next step: catalogue, distribution
 * table, choice of game, archive, icon. The steps pass state through members, so the catalogue
 * must be parsed before ChoosePromotionGame can look a game up, and PromotionGame must be set
 * before its archive is fetched. A step that lacks something returns early and leaves what earlier
 * steps stored. Views poll the getters and compare revision() to notice a change.
 */
#include "promotion/cross_promotion_manager.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/render/sprite_file.h"
#include "promotion/distribution_table.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kFileScheme = "file://";
// Which archive the unpacked folder came from, so a later failed download can fall back on it.
constexpr const char* kResourceSourceFile = "/resource_url.txt";

// A file that cannot be opened gives the same empty string as an empty one.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return in ? text.str() : std::string();
}

}  // namespace

std::string CrossPromotionManager::CatalogueAddress(const std::string& host) {
  if (host.empty()) return {};
  std::string address = host.find("://") == std::string::npos ? "https://" + host : host;
  while (!address.empty() && address.back() == '/') address.pop_back();
  return address + "/promotion_infor";
}

void CrossPromotionManager::Awake() {
  InitSingleTon();
}

void CrossPromotionManager::Start() {
  // Just the instance the singleton kept starts the chain; a duplicate would download everything a
  // second time.
  if (instance.get() != this) return;
  SyncPromotionInfor();
}

std::string CrossPromotionManager::MainFolder() {
  return Application::persistentDataPath() + folderMain;
}

void CrossPromotionManager::SyncPromotionInfor() {
  if (UrlInformation.empty()) {
    Log::Info("Cross promotion off: no catalogue address");
    return;
  }
  FileDownloader* loader = downloader.get();
  if (!loader) {
    Log::Error("Cross promotion: no downloader");
    return;
  }
  // No failure callback is given, so after a failed download the chain stops with the downloader's
  // log line.
  loader->DownloadFile(UrlInformation, [this](const HttpResponse& response) {
    OnCatalogueDownloaded(response.body);
  });
}

void CrossPromotionManager::OnCatalogueDownloaded(const std::string& body) {
  std::string_view text = body;
  // the makers' server always writes one; a catalogue saved without it is read whole rather
  // than losing its first characters
  if (text.starts_with(kUtf8ByteOrderMark)) {
    text.remove_prefix(kUtf8ByteOrderMark.size());
  } else {
    Log::Error("Promotion catalogue has no byte-order mark; reading it whole");
  }
  try {
    // When Parse throws, the assignment does not happen, so information from an earlier catalogue
    // stays.
    crossPromotionInformation = CrossPromotionInformation::Parse(std::string(text));
  } catch (const std::exception& e) {
    Log::Error(std::string("Promotion catalogue unreadable: ") + e.what());
    return;
  }
  Log::Info("crossPromotionInformation: " + std::string(text));
  if (crossPromotionInformation->urlDistributions.empty()) {
    Log::Error("Promotion catalogue has no urlDistributions");
    return;
  }
  if (FileDownloader* loader = downloader.get()) {
    loader->DownloadFile(
        crossPromotionInformation->urlDistributions,
        [this](const HttpResponse& response) { OnDistributionsDownloaded(response.body); });
  }
}

void CrossPromotionManager::OnDistributionsDownloaded(const std::string& table) {
  distributions = DistributionTable::Parse(table);
  if (!ChoosePromotionGame()) return;
  Log::Info("LoadDistributions Success");
  Log::Info("Distribution: " + table);
  DownloadPromotionResource();
}

bool CrossPromotionManager::ChoosePromotionGame() {
  if (!crossPromotionInformation) return false;
  const auto& games = crossPromotionInformation->GameInformations;
  // Two cases lead to the default game: a GameId missing from the table, and a table entry naming
  // a game the catalogue lacks. If GameId maps to "b" and there is no game "b", the second find
  // looks for "default".
  auto key = distributions.find(GameId);
  std::string promotionKey = key != distributions.end() ? key->second : DefaultPromoGame;
  auto game = games.find(promotionKey);
  if (game == games.end()) game = games.find(DefaultPromoGame);
  if (game == games.end()) {
    Log::Error("Promotion catalogue has neither " + promotionKey + " nor a default game");
    return false;
  }
  // This is a copy, so the icon LoadIcon sets later does not reach the catalogue's entry. The
  // revision grows before the icon is there, which lets views show the name early.
  PromotionGame = game->second;
  ++revision_;
  return true;
}

void CrossPromotionManager::DownloadPromotionResource() {
  FileDownloader* loader = downloader.get();
  if (!PromotionGame || !loader) return;
  // Kept in a member because both outcomes need it after this call returns: success writes it to
  // the record file, failure compares it with that record. Past the check below it is not empty,
  // so a missing record, read as empty text, cannot match.
  resourceUrl_ = PromotionGame->GameResourceDownloadUrl;
  if (resourceUrl_.empty()) {
    Log::Error("Promotion game " + PromotionGame->GameName + " has no resource address");
    return;
  }
  std::string folder = MainFolder() + folderDownloadFile;
  loader->DownloadResources(
      resourceUrl_, folder, FileName, [this] { UnzipAndLoadIcon(); },
      [this](const std::string&) {
        // the same archive unpacked on an earlier start still serves
        if (ReadText(MainFolder() + kResourceSourceFile) == resourceUrl_) {
          Log::Info("Using the promotion resources unpacked earlier");
          LoadIcon();
        }
      });
}

void CrossPromotionManager::UnzipAndLoadIcon() {
  std::string archive = MainFolder() + folderDownloadFile + FileName;
  std::string folder = MainFolder() + folderUnzipRes;
  if (!FileDownloader::UnZipFile(archive, folder)) return;
  Log::Info("Unziped success to : " + folder);
  // Written after the unpacking succeeded, so the record names the archive whose files are in the
  // folder. The temporary stream closes at the end of the statement, before the icon is loaded.
  std::ofstream(MainFolder() + kResourceSourceFile, std::ios::binary | std::ios::trunc)
      << resourceUrl_;
  LoadIcon();
}

void CrossPromotionManager::LoadIcon() {
  std::string path = GetPathImageResource("icon");
  if (!IsFileExist(path)) {
    Log::Error("File not exist on: " + path);
    return;
  }
  Log::Info("Load File on: " + path);
  std::string error;
  SpritePtr sprite = LoadSpriteFile(path.substr(kFileScheme.size()), &error);
  if (!sprite) {
    Log::Error("Promotion icon unreadable: " + error);
    return;
  }
  if (PromotionGame) {
    PromotionGame->icon = std::move(sprite);
    ++revision_;
  }
}

std::string CrossPromotionManager::GetPromoGameName() const {
  return PromotionGame ? PromotionGame->GameName : std::string();
}

std::string CrossPromotionManager::GetPromoGameUrl() const {
  return PromotionGame ? PromotionGame->GameUrl : std::string();
}

SpritePtr CrossPromotionManager::GetPromoGameIcon() const {
  return PromotionGame ? PromotionGame->icon : nullptr;
}

std::string CrossPromotionManager::GetPromoGameGifPath() const {
  std::string path = std::string(folderMain) + folderUnzipRes + GifName;
  // Drops the slash that folderMain begins with, because GifPlayer::Init puts the data folder and
  // a slash in front itself.
  path.erase(0, 1);
  if (!fs::is_regular_file(Application::persistentDataPath() + "/" + path)) return {};
  Log::Info("GetPromoGameGifPath: " + path);
  return path;
}

std::string CrossPromotionManager::GetPathImageResource(const std::string& name) {
  return std::string(kFileScheme) + Application::persistentDataPath() + folderMain +
         folderUnzipRes + "/" + name + ".png";
}

bool CrossPromotionManager::IsFileExist(const std::string& path) {
  std::string plain = path;
  if (std::string_view(plain).starts_with(kFileScheme)) plain.erase(0, kFileScheme.size());
  // With an error code the check answers false on a file system error instead of throwing.
  std::error_code error;
  return fs::is_regular_file(plain, error);
}
