/*
 * Answers Java bridge calls by method name: it stores units, sets text colours, and draws or
 * removes a test panel. Invoke checks the number and types of the arguments before reading them,
 * and a mismatch gets the same error as an unknown method. A unit must be loaded before it can be
 * shown, and colours have to be set before the show, since the labels receive them when the panel
 * is built. At most one panel is up, because Show begins by hiding the previous one.
 */
#include "platform/services/desktop/sandbox_native_ads_bridge.h"

#include <algorithm>
#include <cstdio>

#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/keep_clear.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

namespace {

// Shared by all bridge objects, which lets the static ShownPanel() read it; a Hide on one object
// also removes a panel shown through another.
Handle<GameObject> shownPanel;

// The index is checked first, so a list that is too short gives false and is not read past its
// end.
template <class T>
bool Is(const std::vector<JavaValue>& args, size_t i) {
  return i < args.size() && std::holds_alternative<T>(args[i]);
}

// A null object is refused as well, so a call with a null activity is answered as if the method
// did not exist.
bool IsObject(const std::vector<JavaValue>& args, size_t i) {
  return Is<std::shared_ptr<JavaObject>>(args, i) &&
         std::get<std::shared_ptr<JavaObject>>(args[i]) != nullptr;
}

// Any other type gives 0, which cannot be told from a real zero; callers check with IsNumber
// first.
float Number(const JavaValue& value) {
  if (std::holds_alternative<float>(value)) return std::get<float>(value);
  if (std::holds_alternative<double>(value)) return static_cast<float>(std::get<double>(value));
  if (std::holds_alternative<int>(value)) return static_cast<float>(std::get<int>(value));
  return 0;
}

bool IsNumber(const std::vector<JavaValue>& args, size_t i) {
  return Is<float>(args, i) || Is<double>(args, i) || Is<int>(args, i);
}

JavaResult NoSuchMethod(const std::string& method) {
  return {false,
          {},
          "NoSuchMethodError: " + std::string(SandboxNativeAdsBridge::kClassName) + "." + method};
}

}  // namespace

GameObject* SandboxNativeAdsBridge::ShownPanel() {
  return shownPanel.get();
}

bool SandboxNativeAdsBridge::ParseColorCode(const std::string& text, Color& color) {
  if (text.size() != 7 || text[0] != '#') return false;
  unsigned rgb = 0;
  for (size_t i = 1; i < 7; ++i) {
    char c = text[i];
    int digit = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                       : -1;
    if (digit < 0) return false;
    // Each digit shifts the earlier ones up by four bits. For "#FF8000" the value runs 15, 255,
    // 4088, 65408, 1046528, 16744448, which is 0xFF8000. The colour is written only after all six
    // digits have passed, so a bad text leaves it untouched.
    rgb = rgb * 16 + static_cast<unsigned>(digit);
  }
  color = Rgb(static_cast<int>(rgb));
  return true;
}

JavaResult SandboxNativeAdsBridge::Invoke(const std::string& method,
                                          const std::vector<JavaValue>& args) {
  if (method == "LoadNativeAds") {
    if (args.size() != 4 || !IsObject(args, 0) || !Is<std::string>(args, 1) || !Is<int>(args, 2) ||
        !Is<std::string>(args, 3)) {
      return NoSuchMethod(method);
    }
    // Loading a unit again replaces its name. The network type is checked but not kept;
    // ShowNativeAds brings its own.
    loaded_[std::get<std::string>(args[1])] = std::get<std::string>(args[3]);
    return {true, {}, {}};
  }
  if (method == "ShowNativeAds") {
    // The position and scale may arrive as int, float or double, so a plain 1 is accepted, while
    // the network type must be an int.
    if (args.size() != 6 || !Is<std::string>(args, 0) || !IsObject(args, 1) || !IsNumber(args, 2) ||
        !IsNumber(args, 3) || !IsNumber(args, 4) || !Is<int>(args, 5)) {
      return NoSuchMethod(method);
    }
    bool shown = Show(std::get<std::string>(args[0]), Number(args[2]), Number(args[3]),
                      Number(args[4]), std::get<int>(args[5]));
    // A unit that cannot be shown is still a successful call; the refusal is in the returned
    // value.
    return {true, shown, {}};
  }
  if (method == "HideNativeAds") {
    if (!args.empty()) return NoSuchMethod(method);
    Hide();
    return {true, {}, {}};
  }
  if (method == "SetColorCodeTitle" || method == "SetColorCodeBody") {
    if (args.size() != 1 || !Is<std::string>(args, 0)) return NoSuchMethod(method);
    Color& target = method == "SetColorCodeTitle" ? title_ : body_;
    // a malformed code keeps the colour it had, as the native side would
    ParseColorCode(std::get<std::string>(args[0]), target);
    return {true, {}, {}};
  }
  return NoSuchMethod(method);
}

bool SandboxNativeAdsBridge::Show(const std::string& id, float x, float y, float scale, int type) {
  // Runs before the checks, so a refused show also takes down the panel that was up.
  Hide();
  // Requiring a loaded unit also means that loaded_[id] below finds an existing entry and does not
  // add an empty one.
  if (id.empty() || !loaded_.count(id) || !Engine::Exists()) return false;
  auto root = UiStyle::NewCanvas("SandboxNativeAd", kSortingOrder);
  GameObject* panel = UiStyle::AddPanel(root.get(), {940, 330});
  auto* rect = panel->GetComponent<RectTransform>();
  // the given point of the view is the same point of the panel: (0.5, 1) sits it at the top
  x = std::clamp(x, 0.0f, 1.0f);
  y = std::clamp(y, 0.0f, 1.0f);
  // Anchor and pivot are the same point, so the panel lines up with the matching edge of the view:
  // (0, 0) puts corner on corner, and an x of 1.4 is first clamped to 1, where the right edges
  // meet.
  rect->SetAnchors({x, y}, {x, y});
  rect->pivot = {x, y};
  rect->anchoredPosition = {0, 0};
  // A zero or negative scale falls back to full size.
  panel->transform().SetLocalScale(scale > 0 ? scale : 1);
  // never over the coin balance or the sound switch, nor over what the front dialog shows
  panel->AddComponent<StayOffKeepClear>();

  Image* icon =
      UiStyle::AddImage(panel, "Icon", {170, 170}, UiPalette::accent, UiStyle::RoundedSprite(36));
  icon->GetComponent<RectTransform>()->anchoredPosition = {-345, 40};
  Image* chip = UiStyle::AddImage(panel, "AdChoice", {90, 46}, UiPalette::warning,
                                  UiStyle::RoundedSprite(23));
  chip->GetComponent<RectTransform>()->anchoredPosition = {405, 117};
  UiStyle::AddLabel(chip->gameObject(), "AD", 30, UiPalette::text, {90, 46})->bold = true;

  // Only the body text depends on the type: 0 picks the first name and every other value the
  // second.
  std::string network = type == 0 ? "AdMob" : "Facebook";
  Label* title =
      UiStyle::AddLabel(panel, "Sandbox native ad", UiStyle::kBodySize, title_, {560, 80});
  title->bold = true;
  title->alignment = TextAlignment::Left;
  title->GetComponent<RectTransform>()->anchoredPosition = {70, 95};
  title->gameObject()->SetName("Title");
  Label* body = UiStyle::AddLabel(panel, network + " test unit \"" + loaded_[id] + "\"",
                                  UiStyle::kSmallSize, body_, {560, 70});
  body->alignment = TextAlignment::Left;
  body->GetComponent<RectTransform>()->anchoredPosition = {70, 20};
  body->gameObject()->SetName("Body");
  auto* action = UiStyle::AddButton(panel, "Install", {300, 100}, UiPalette::success);
  action->gameObject()->SetName("Action");
  action->GetComponent<RectTransform>()->anchoredPosition = {250, -95};

  GameObject* live = GameObject::Create("SandboxNativeAdsBridge");
  // The canvas is handed to an object that survives scene changes, so the panel stays until it is
  // hidden or replaced.
  SceneManager::DontDestroyOnLoad(live);
  live->AddChild(std::move(root));
  shownPanel = live;
  return true;
}

void SandboxNativeAdsBridge::Hide() {
  if (shownPanel) {
    // Deactivated first, so the panel is out of view whenever the removal itself takes place.
    shownPanel->SetActive(false);
    Destroy(shownPanel.get());
  }
  shownPanel.reset();
}
