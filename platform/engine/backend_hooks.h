#pragma once
// What every backend plugs into the engine: its input phase, its drawing, and the screen
// capture source.

#include <functional>

#include "platform/render/screen_capture.h"

class Engine;

void AttachBackend(Engine& engine, std::function<void()> input, std::function<void()> render,
                   ScreenCapture::Source capture);
// Unplugs them; the engine may already be gone (a test that tears it down first).
void DetachBackend(Engine* engine);
