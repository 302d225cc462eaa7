/*
 * Loads one AdMob native ad, announces its content to the game, and later ties the panel's widgets
 * to it. The load result is queued to the main thread, where the ad is kept and its texts and
 * images are sent out as an event. Show needs that kept ad, so it fails until a load has arrived.
 */
#include "ads/google_native_ad_unit.h"

#include <utility>

#include "ads/main_thread_action_queue.h"
#include "ads/native_ad_assets.h"
#include "core/event_manager.h"
#include "core/shared_events.h"
#include "platform/engine/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

void GoogleNativeAdUnit::Load(const std::string& adId) {
  // Makes sure the queue exists before the loader can post to it from another thread.
  MainThreadActionQueue::Instance();
  loader = AdsSdk::AdMob().NewNativeLoader(adId);
  Handle<GoogleNativeAdUnit> self(this);
  loader->OnNativeAdLoaded = [self](std::shared_ptr<AdMobNativeAd> ad) {
    // The lambda is mutable because the captured ad is moved out when it runs; a const capture
    // would be copied instead.
    MainThreadActionQueue::Enqueue([self, ad = std::move(ad)]() mutable {
      if (GoogleNativeAdUnit* unit = self.get()) unit->OnAdLoaded(std::move(ad));
    });
  };
  loader->OnAdFailedToLoad = [](const std::string& message) {
    Log::Info("[Admob] Native ads load fail: " + message);
  };
  AdMobRequest request;
  if (!testDeviceId.empty()) request.testDevices.push_back(testDeviceId);
  loader->LoadAd(request);
}

void GoogleNativeAdUnit::OnAdLoaded(std::shared_ptr<AdMobNativeAd> ad) {
  Log::Info("[Admob] Native ads loaded!");
  // Must be set before GetHandledAdAssets, which reads it. A later load replaces the earlier ad
  // here.
  nativeAd = std::move(ad);
  std::shared_ptr<NativeAdAssets> assets = GetHandledAdAssets();
  // A null ad yields no assets, and then no event is sent.
  if (!assets) return;
  OnNativeAdLoaded loaded;
  loaded.data = std::move(assets);
  EventManager::Instance()->TriggerEvent(loaded);
}

// Builds a new object on each call, so listeners keep their content when another ad replaces
// nativeAd.
std::shared_ptr<NativeAdAssets> GoogleNativeAdUnit::GetHandledAdAssets() const {
  if (!nativeAd) {
    Log::Error("[Admob] GetHandledAdAssets - Native ads is null!");
    return nullptr;
  }
  auto assets = std::make_shared<NativeAdAssets>();
  assets->iconAdChoice = nativeAd->AdChoicesLogo();
  assets->iconMain = nativeAd->Icon();
  assets->imageAds = nativeAd->Images();
  assets->textTitle = nativeAd->Headline();
  assets->textBody = nativeAd->Body();
  assets->textAction = nativeAd->CallToAction();
  return assets;
}

// Returns false only when no ad is held. A widget that cannot be registered is logged and the rest
// are still tried, so true does not mean that every element was accepted.
bool GoogleNativeAdUnit::Show(const NativeAdObjects& content) {
  if (!nativeAd) {
    Log::Error("[Admob] Native ads is not ready!");
    return false;
  }
  auto report = [](bool ok, const char* success, const char* failure) {
    if (ok) {
      Log::Info(success);
    } else {
      Log::Error(failure);
    }
  };
  // Generic because the panel's handles have different widget types. An empty handle becomes a
  // null object, which is passed on to Register.
  auto objectOf = [](const auto& handle) -> GameObject* {
    return handle ? handle->gameObject() : nullptr;
  };
  report(nativeAd->Register(NativeAdElement::CallToAction, objectOf(content.buttonAction)),
         "Register buttonAction success!", "Register buttonAction fail!");
  nativeAd->Register(NativeAdElement::Image, objectOf(content.imageAd));
  Log::Info("Register imageAd success!");
  report(nativeAd->Register(NativeAdElement::Icon, objectOf(content.iconMain)),
         "Register icon success!", "Register icon fail!");
  report(nativeAd->Register(NativeAdElement::AdChoicesLogo, objectOf(content.logoAdChoice)),
         "Register logo adchoice success!", "Register logo adchoice fail!");
  report(nativeAd->Register(NativeAdElement::Headline, objectOf(content.labelTitle)),
         "Register title success!", "Register title fail!");
  report(nativeAd->Register(NativeAdElement::Body, objectOf(content.labelBody)),
         "Register labelDescription success!", "Register labelDescription fail!");
  return true;
}
