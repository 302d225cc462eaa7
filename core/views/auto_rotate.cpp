/*
 * Both components read the starting angles once, then add to their own copy in each Update and
 * write it back, so a rotation set elsewhere is overwritten.
 */
#include "core/views/auto_rotate.h"

#include "platform/engine/time.h"

void AutoRotate::Start() {
  angle = transform().localEulerAngles();
}

void AutoRotate::Update() {
  angle.z += (isIgnoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed;
  transform().SetLocalEulerAngles(angle);
}

void Rotate::Start() {
  angle = transform().localEulerAngles();
}

void Rotate::Update() {
  angle.y += Time::deltaTime() * 100.0f;
  transform().SetLocalEulerAngles(angle);
}
