/*
 * The Queue calls only store raw events; ProcessFrame turns them into per-frame state and passes
 * those of button 0 on to PointerRouter, and the getters read what the last ProcessFrame left.
 * They all share the one InputState behind S(), which has no lock, so everything here belongs on
 * one thread. Edges are cleared at the start of each ProcessFrame, so it has to run once a frame,
 * before the code that reads them.
 */
#include "platform/input/input.h"

#include <array>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/input/pointer_router.h"

namespace {

// F3 has to stay the last enumerator. It is 46, which gives the key arrays 47 slots; a key added
// after it would be rejected by KeyIndex.
constexpr int kKeyCount = static_cast<int>(KeyCode::F3) + 1;
constexpr int kButtons = 3;

struct RawEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp } kind;
  Vec2 position;
  int button = 0;
  KeyCode key = KeyCode::None;
};

struct InputState {
  std::array<bool, kKeyCount> held{}, down{}, up{};
  std::array<bool, kButtons> buttonHeld{}, buttonDown{}, buttonUp{};
  Vec2 mouse;
  std::vector<RawEvent> queue;
};

InputState& S() {
  static InputState state;
  return state;
}

// None is 0 and gives -1, as do values past F3. The getters then answer false and ProcessFrame
// skips the event, so the arrays are not indexed out of range.
int KeyIndex(KeyCode key) {
  int i = static_cast<int>(key);
  return i > 0 && i < kKeyCount ? i : -1;
}

bool ValidButton(int b) {
  return b >= 0 && b < kButtons;
}

}  // namespace

bool Input::GetKeyDown(KeyCode key) {
  int i = KeyIndex(key);
  return i >= 0 && S().down[i];
}
bool Input::GetKeyUp(KeyCode key) {
  int i = KeyIndex(key);
  return i >= 0 && S().up[i];
}
bool Input::GetKey(KeyCode key) {
  int i = KeyIndex(key);
  return i >= 0 && S().held[i];
}
bool Input::GetMouseButtonDown(int b) {
  return ValidButton(b) && S().buttonDown[b];
}
bool Input::GetMouseButtonUp(int b) {
  return ValidButton(b) && S().buttonUp[b];
}
bool Input::GetMouseButton(int b) {
  return ValidButton(b) && S().buttonHeld[b];
}
Vec2 Input::mousePosition() {
  return S().mouse;
}

void Input::QueuePointerDown(Vec2 screen, int button) {
  S().queue.push_back({RawEvent::Kind::PointerDown, screen, button});
}
void Input::QueuePointerMove(Vec2 screen) {
  S().queue.push_back({RawEvent::Kind::PointerMove, screen});
}
void Input::QueuePointerUp(Vec2 screen, int button) {
  S().queue.push_back({RawEvent::Kind::PointerUp, screen, button});
}
void Input::QueueKeyDown(KeyCode key) {
  S().queue.push_back({RawEvent::Kind::KeyDown, {}, 0, key});
}
void Input::QueueKeyUp(KeyCode key) {
  S().queue.push_back({RawEvent::Kind::KeyUp, {}, 0, key});
}

// Edges are kept apart from held: a key pressed and released within one frame ends with down and
// up both true and held false, so a quick tap is still seen.
void Input::ProcessFrame() {
  InputState& s = S();
  s.down.fill(false);
  s.up.fill(false);
  s.buttonDown.fill(false);
  s.buttonUp.fill(false);
  std::vector<RawEvent> events;
  events.swap(s.queue);  // handlers may queue more: those wait for the next frame
  for (const RawEvent& e : events) {
    switch (e.kind) {
      case RawEvent::Kind::KeyDown:
      case RawEvent::Kind::KeyUp: {
        int i = KeyIndex(e.key);
        if (i < 0) break;
        bool pressing = e.kind == RawEvent::Kind::KeyDown;
        if (pressing && !s.held[i]) s.down[i] = true;  // key repeat is not a new press
        if (!pressing && s.held[i]) s.up[i] = true;
        s.held[i] = pressing;
        break;
      }
      case RawEvent::Kind::PointerDown:
        s.mouse = e.position;
        // The position is stored before this check, so a press of an ignored button still moves
        // the mouse. A second down of a held button makes no new edge and no second Press.
        if (!ValidButton(e.button) || s.buttonHeld[e.button]) break;
        s.buttonHeld[e.button] = s.buttonDown[e.button] = true;
        if (e.button == 0) PointerRouter::Press(e.position);
        break;
      case RawEvent::Kind::PointerMove:
        s.mouse = e.position;
        if (s.buttonHeld[0]) PointerRouter::Move(e.position);
        break;
      case RawEvent::Kind::PointerUp:
        s.mouse = e.position;
        // A release without a recorded press, such as one arriving after Reset, makes no edge and
        // does not reach the router.
        if (!ValidButton(e.button) || !s.buttonHeld[e.button]) break;
        s.buttonHeld[e.button] = false;
        s.buttonUp[e.button] = true;
        if (e.button == 0) PointerRouter::Release(e.position);
        break;
    }
  }
}

void Input::Reset() {
  S() = InputState();
  PointerRouter::Reset();
}

KeyCode Input::KeyFromName(const char* name) {
  // A null name becomes an empty one, which matches nothing below and ends as None.
  std::string_view n = name ? name : "";
  struct Named {
    const char* name;
    KeyCode key;
  };
  static const Named table[] = {
      {"escape", KeyCode::Escape}, {"back", KeyCode::Escape},    {"space", KeyCode::Space},
      {"return", KeyCode::Return}, {"enter", KeyCode::Return},   {"backspace", KeyCode::Backspace},
      {"tab", KeyCode::Tab},       {"left", KeyCode::LeftArrow}, {"right", KeyCode::RightArrow},
      {"up", KeyCode::UpArrow},    {"down", KeyCode::DownArrow}, {"f3", KeyCode::F3},
  };
  for (const Named& entry : table)
    if (n == entry.name) return entry.key;
  // Relies on A to Z being consecutive in KeyCode: "c" gives A + 2. Upper case does not match.
  // Digits work the same way from Alpha0.
  if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (n[0] - 'a'));
  }
  if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (n[0] - '0'));
  }
  return KeyCode::None;
}
