/*
 * Creates one object holding the downloader and the manager, fills the manager from the
 * configuration and only then hands the object to the scene, which takes ownership of it.
 */
#include "promotion/promotion_services.h"

#include <memory>

#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "promotion/cross_promotion_manager.h"

namespace {

std::string ReadText(const nlohmann::ordered_json& section, const char* name,
                     std::string fallback) {
  auto it = section.find(name);
  if (it == section.end()) return fallback;
  // An absent member falls back silently; one of the wrong type, such as a GameId of 7, is logged
  // first.
  if (!it->is_string()) {
    Log::Error(std::string("Unusable configuration value CrossPromotion.") + name);
    return fallback;
  }
  return it->get<std::string>();
}

}  // namespace

void AddPromotionServices(Scene& scene) {
  static const nlohmann::ordered_json empty = nlohmann::ordered_json::object();
  const auto& config = Application::Config();
  auto it = config.find("CrossPromotion");
  // A missing or non-object section reads as an empty object, so host becomes an empty string and
  // GameId becomes DefaultPromoGame.
  const auto& section = it != config.end() && it->is_object() ? *it : empty;

  std::unique_ptr<GameObject> object = GameObject::New("CrossPromotionManager");
  auto* downloader = object->AddComponent<FileDownloader>();
  auto* manager = object->AddComponent<CrossPromotionManager>();
  manager->downloader = downloader;
  manager->UrlInformation = CrossPromotionManager::CatalogueAddress(ReadText(section, "host", ""));
  manager->GameId = ReadText(section, "GameId", CrossPromotionManager::DefaultPromoGame);
  scene.Add(std::move(object));
}
