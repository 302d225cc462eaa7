#pragma once
// An engine per test on the recorder, a clean clip cache and audio log, and the error lines
// logged during the test.

#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "support/engine_fixture.h"

class AudioTest : public EngineTest {
 protected:
  void SetUp() override {
    AudioClips::Clear();
    AudioLog::Clear();
    listener = Log::AddListener([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
    EngineTest::SetUp();
  }
  void TearDown() override {
    EngineTest::TearDown();
    Log::RemoveListener(listener);
    Audio::Shutdown();
    AudioClips::Clear();
  }

  AudioSource* MakeSource(const std::string& object, const char* clip, bool loop = false) {
    auto* source = GameObject::Create(object)->AddComponent<AudioSource>();
    source->clip = clip ? AudioClips::Get(clip) : nullptr;
    source->loop = loop;
    return source;
  }

  std::vector<std::string> errors;
  int listener = 0;
};
