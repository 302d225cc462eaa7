#pragma once
// What dialogs ask of the ad service when they open or close. The ad manager registers itself
// here while it lives; with none registered, dialogs leave ads alone.

class IDialogAds {
 public:
  virtual ~IDialogAds() = default;
  virtual void HideNativeForDialog() = 0;
  virtual void HideBannerForDialog() = 0;
};

class DialogAds {
 public:
  // `owner` is the registering component; the slot empties when it is destroyed.
  static void Register(IDialogAds* ads, const class Object* owner);
  static void Unregister(const IDialogAds* ads);
  static IDialogAds* Current();
  // Hides the native ad unless ignored, then the banner.
  static void OnDialogShownOrHidden(bool ignoreNativeAds);
};
