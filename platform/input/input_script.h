#pragma once
// Timed input for headless runs and demos, one event a line:
//   <frame> down|move|up|click <x> <y>    pointer; click is down now and up the next frame
//   <frame> key <name>                     press now, release the next frame (escape = back)
//   <frame> focus out|in                   the window loses or regains focus (application pause)
//   <frame> quit                           ends the program after that frame
// x and y count from the view's top-left in pixels of a 540x960 view (scaled to the real
// one), or as fractions of the view when written with a decimal point and within 0..1.
// '#' starts a comment to the end of the line; blank lines are skipped.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"
#include "platform/input/input.h"

class InputScript {
 public:
  // About 46 hours at 60 frames a second; keeps "frame + 1" of a click far from overflow.
  static constexpr int kMaxFrame = 10'000'000;

  struct Event {
    enum class Kind { Down, Move, Up, Key, KeyUp, FocusOut, FocusIn, Quit };
    int frame = 0;
    Kind kind = Kind::Quit;
    float x = 0, y = 0;
    bool xFraction = false, yFraction = false;
    KeyCode key = KeyCode::None;
    int line = 0;
  };

  // False with `error` = "<source> line N: what is wrong" on the first malformed line.
  bool Parse(std::string_view text, const std::string& source, std::string& error);
  bool Load(const std::string& path, std::string& error);

  // Queues the events due by `frame` on Input (or asks to quit); call from the input phase.
  void Feed(int frame, int viewWidth, int viewHeight);
  // Screen point (y up) of an event's position in a view of that size.
  static Vec2 ToScreen(const Event& e, int viewWidth, int viewHeight);

  const std::vector<Event>& events() const { return events_; }
  bool finished() const { return next_ >= events_.size(); }

 private:
  std::vector<Event> events_;  // by frame, in line order within a frame
  size_t next_ = 0;
};
