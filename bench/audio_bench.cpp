// What game code pays per sound call once clips are loaded: a cached clip look-up, and an
// effect started on the recorder and on a real (driver-less) device.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include "platform/audio/audio.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"

static void BM_GetCachedClip(benchmark::State& state) {
  AudioClips::Get("block_move");
  for (auto _ : state) benchmark::DoNotOptimize(AudioClips::Get("block_move"));
}
BENCHMARK(BM_GetCachedClip);

static void PlayOneShots(benchmark::State& state) {
  Engine engine;
  auto* source = GameObject::Create("Effects")->AddComponent<AudioSource>();
  const AudioClip* clip = AudioClips::Get("block_move");
  for (auto _ : state) source->PlayOneShot(clip);
}

static void BM_PlayOneShotRecorder(benchmark::State& state) {
  Audio::Shutdown();
  PlayOneShots(state);
  AudioLog::Clear();
}
BENCHMARK(BM_PlayOneShotRecorder);

static void BM_PlayOneShotDevice(benchmark::State& state) {
  Log::SetStderr(false);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (!Audio::Init(false)) {
    state.SkipWithError("no dummy audio driver");
    return;
  }
  PlayOneShots(state);
  Audio::Shutdown();
  Log::SetStderr(true);
}
BENCHMARK(BM_PlayOneShotDevice);
