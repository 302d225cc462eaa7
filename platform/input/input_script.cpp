/*
 * Turns a text script into a list of events sorted by frame, then plays it back into Input as the
 * frames go by. Parse or Load fills the list and rewinds next_; each Feed call hands over the
 * events that have come due and moves next_ past them. Positions stay in script units until Feed,
 * which converts them with the view size of that moment, so a resize between frames is respected.
 */
#include "platform/input/input_script.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/storage/text_file.h"

namespace {

// The whole word has to be a number: "12x" leaves text over and fails, and so does a value too
// large for int.
bool ParseInt(const std::string& text, int& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

bool ParseCoordinate(const std::string& text, float& out, bool& fraction) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // far beyond any view, yet small enough that scaling to one stays finite
  constexpr float kMaxCoordinate = 100000;
  // Written as !(out >= 0) rather than out < 0 so that "nan", which from_chars accepts, is refused
  // too; infinity fails the upper limit.
  if (ec != std::errc() || end != text.data() + text.size() || !(out >= 0) ||
      out > kMaxCoordinate) {
    return false;
  }
  // The decimal point decides at the low end: "1" is one pixel, "1.0" is the full width or height,
  // and "1.5" is again pixels because it exceeds 1.
  fraction = text.find('.') != std::string::npos && out <= 1.0f;
  return true;
}

}  // namespace

bool InputScript::Parse(std::string_view text, const std::string& source, std::string& error) {
  events_.clear();
  next_ = 0;
  std::istringstream in{std::string(text)};
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    // Dropping the events read so far means a bad script plays nothing, not just its first half.
    auto fail = [&](const std::string& what) {
      error = source + " line " + std::to_string(number) + ": " + what;
      events_.clear();
      return false;
    };
    Event e;
    e.line = number;
    if (!ParseInt(w[0], e.frame) || e.frame < 0) return fail("not a frame number: " + w[0]);
    if (e.frame > kMaxFrame) {
      return fail("frame " + w[0] + " is beyond the last one a script may name (" +
                  std::to_string(kMaxFrame) + ")");
    }
    if (w.size() < 2) return fail("missing command");
    const std::string& cmd = w[1];
    if (cmd == "down" || cmd == "move" || cmd == "up" || cmd == "click") {
      if (w.size() != 4) return fail(cmd + " needs x and y");
      if (!ParseCoordinate(w[2], e.x, e.xFraction)) return fail("bad x: " + w[2]);
      if (!ParseCoordinate(w[3], e.y, e.yFraction)) return fail("bad y: " + w[3]);
      // Adds the press here and leaves the release in e for the shared push_back below. "10 click
      // 5 5" becomes Down at frame 10 and Up at frame 11; "key" works the same way with Key and
      // KeyUp.
      if (cmd == "click") {
        e.kind = Event::Kind::Down;
        events_.push_back(e);
        e.frame += 1;
        e.kind = Event::Kind::Up;
      } else {
        e.kind = cmd == "down"   ? Event::Kind::Down
                 : cmd == "move" ? Event::Kind::Move
                                 : Event::Kind::Up;
      }
    } else if (cmd == "key") {
      if (w.size() != 3) return fail("key needs one key name");
      e.key = Input::KeyFromName(w[2].c_str());
      if (e.key == KeyCode::None) return fail("unknown key: " + w[2]);
      e.kind = Event::Kind::Key;
      events_.push_back(e);
      e.frame += 1;
      e.kind = Event::Kind::KeyUp;
    } else if (cmd == "focus") {
      if (w.size() != 3 || (w[2] != "out" && w[2] != "in")) return fail("focus needs out or in");
      e.kind = w[2] == "out" ? Event::Kind::FocusOut : Event::Kind::FocusIn;
    } else if (cmd == "quit") {
      if (w.size() != 2) return fail("quit takes nothing after it");
      e.kind = Event::Kind::Quit;
    } else {
      return fail("unknown command: " + cmd);
    }
    events_.push_back(e);
  }
  // a click's release lands a frame later: keep the timeline in order
  std::stable_sort(events_.begin(), events_.end(),
                   [](const Event& a, const Event& b) { return a.frame < b.frame; });
  return true;
}

// When the file cannot be read, Parse is not reached and events loaded earlier stay as they were.
bool InputScript::Load(const std::string& path, std::string& error) {
  std::string text, reason;
  if (!ReadWholeFile(path, &text, &reason)) {
    error = "cannot read script " + path + " (" + reason + ")";
    return false;
  }
  return Parse(text, path, error);
}

// Flips y from top-down to bottom-up after scaling. In a 1080x1920 view, the script point 270 240
// scales to 540 and 480, which gives the screen point (540, 1440).
Vec2 InputScript::ToScreen(const Event& e, int viewWidth, int viewHeight) {
  float x = e.xFraction ? e.x * viewWidth : e.x * viewWidth / 540.0f;
  float yDown = e.yFraction ? e.y * viewHeight : e.y * viewHeight / 960.0f;
  return {x, viewHeight - yDown};
}

void InputScript::Feed(int frame, int viewWidth, int viewHeight) {
  // Using <= lets a call that skipped frames catch up: after frame 9, a call for 11 queues the
  // events of both 10 and 11, in order.
  while (next_ < events_.size() && events_[next_].frame <= frame) {
    const Event& e = events_[next_++];
    Vec2 p = ToScreen(e, viewWidth, viewHeight);
    switch (e.kind) {
      case Event::Kind::Down:
        Input::QueuePointerDown(p);
        break;
      case Event::Kind::Move:
        Input::QueuePointerMove(p);
        break;
      case Event::Kind::Up:
        Input::QueuePointerUp(p);
        break;
      case Event::Kind::Key:
        Input::QueueKeyDown(e.key);
        break;
      case Event::Kind::KeyUp:
        Input::QueueKeyUp(e.key);
        break;
      case Event::Kind::FocusOut:
      case Event::Kind::FocusIn:
        if (Engine::Exists())
          Engine::Current().SetApplicationPaused(e.kind == Event::Kind::FocusOut);
        break;
      case Event::Kind::Quit:
        Application::Quit();
        break;
    }
  }
}
