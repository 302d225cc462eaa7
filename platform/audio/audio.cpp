#include "platform/audio/audio.h"

#include "platform/audio/audio_backend.h"
#include "platform/engine/log.h"

namespace {
bool paused = false;

std::unique_ptr<AudioBackend>& Current() {
  static std::unique_ptr<AudioBackend> backend = MakeRecorderAudioBackend();
  return backend;
}
}  // namespace

AudioBackend& CurrentAudioBackend() {
  return *Current();
}

bool Audio::Init(bool headless) {
  Shutdown();
  if (headless) {
    Log::Info("sound: headless, recording instead of playing");
    return false;
  }
  auto device = OpenMixerAudioBackend();
  if (!device) return false;
  // Clips loaded before the device opened are decoded now, so playing never decodes.
  ForEachLoadedAudioClip([&device](AudioClip& clip) {
    if (!clip.isSilent()) device->Prepare(clip);
  });
  Current() = std::move(device);
  if (paused) Current()->SetPaused(true);
  return true;
}

void Audio::Shutdown() {
  if (!Current()->IsDevice()) return;
  // The device goes first: it halts every channel before freeing the decoded clips.
  Current().reset();
  Current() = MakeRecorderAudioBackend();
}

bool Audio::HasDevice() {
  return Current()->IsDevice();
}

void Audio::SetPaused(bool pause) {
  if (pause == paused) return;
  paused = pause;
  Log::Info(pause ? "sound: paused" : "sound: resumed");
  Current()->SetPaused(pause);
}

bool Audio::IsPaused() {
  return paused;
}
