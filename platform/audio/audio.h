#pragma once
// The sound output of the process: the SDL2_mixer device on the desktop, or the silent
// recorder (headless runs, tests, machines without a sound card), which keeps an AudioLog.
// Until Init the recorder is in use.

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_log.h"
#include "platform/audio/audio_source.h"

class Audio {
 public:
  // Headless: the recorder. Otherwise opens the device; if that fails, logs one line and
  // records instead. Returns whether a device is playing.
  static bool Init(bool headless);
  // Stops every sound, releases the device and returns to the recorder.
  static void Shutdown();
  static bool HasDevice();
  // Holds every sound where it is (true) or lets it go on (false), as while the application
  // is paused. Logged; the recorder only keeps the state.
  static void SetPaused(bool paused);
  static bool IsPaused();
};
