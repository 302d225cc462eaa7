/*
 * Keeps one process-wide ad service slot paired with a handle to its owner, so Current() returns
 * null once the owner is destroyed, even without Unregister. A later Register replaces the earlier
 * service.
 */
#include "core/dialog_ads.h"

#include "platform/engine/object.h"

namespace {
IDialogAds* current = nullptr;
Handle<Object> currentOwner;
}  // namespace

void DialogAds::Register(IDialogAds* ads, const Object* owner) {
  current = ads;
  currentOwner = const_cast<Object*>(owner);
}

void DialogAds::Unregister(const IDialogAds* ads) {
  if (current == ads) {
    current = nullptr;
    currentOwner.reset();
  }
}

IDialogAds* DialogAds::Current() {
  return currentOwner ? current : nullptr;
}

void DialogAds::OnDialogShownOrHidden(bool ignoreNativeAds) {
  IDialogAds* ads = Current();
  if (!ads) return;
  if (!ignoreNativeAds) ads->HideNativeForDialog();
  ads->HideBannerForDialog();
}
