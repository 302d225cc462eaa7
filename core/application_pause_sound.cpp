/*
 * Passes the application's pause state to the audio and lifts it on destruction.
 */
#include "core/application_pause_sound.h"

#include "platform/audio/audio.h"

void ApplicationPauseSound::OnApplicationPause(bool paused) {
  Audio::SetPaused(paused);
}

void ApplicationPauseSound::OnDestroy() {
  Audio::SetPaused(false);
}
