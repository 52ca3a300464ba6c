/*
 * Splits real time into game time and fixed-step time. BeginFrame adds a frame's scaled time to
 * both `time` and fixedAccumulator, and each BeginFixedStep takes one fixedDeltaTime back out, so
 * the caller can run steps for as long as the accumulator covers them. The Time functions read the
 * current engine's clock on each call.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace cabbie {

void Clock::BeginFrame(double realSeconds, int part, int parts) {
    realSeconds = std::max(0.0, realSeconds);
    parts = std::max(1, parts);
    ++frameCount;
    framePart = std::clamp(part, 0, parts - 1);
    frameParts = parts;
    realFrameSeconds = realSeconds;
    unscaledDeltaTime = realSeconds / parts;
    unscaledTime += unscaledDeltaTime;
    // The cap applies to the whole real frame before it is divided: 0.8 s in 4 parts gives an
    // unscaled 0.2 s each, but 0.5 / 4 = 0.125 s of game time at scale 1.
    deltaTime = std::min(realSeconds, kMaximumDeltaTime) / parts * timeScale;
    time += deltaTime;
    fixedAccumulator += deltaTime;
}

void Clock::BeginFixedStep() {
    inFixedStep = true;
    fixedTime += fixedDeltaTime;
    fixedAccumulator -= fixedDeltaTime;
}

void Clock::EndFixedStep() { inFixedStep = false; }

double Clock::TimerBase() const {
    if (inFixedStep) return fixedTime;
    // With time 10.0 and deltaTime 0.1, an anchor of 9.95 is kept, while one of 9.5 becomes 9.9.
    if (timerAnchor >= 0.0) return std::max(timerAnchor, time - deltaTime);
    return time;
}

namespace {
Clock& C() { return Engine::Current().GetClock(); }
}  // namespace

float Time::deltaTime() {
    const Clock& c = C();
    return static_cast<float>(c.inFixedStep ? c.fixedDeltaTime : c.deltaTime);
}
float Time::unscaledDeltaTime() { return static_cast<float>(C().unscaledDeltaTime); }
float Time::time() {
    const Clock& c = C();
    return static_cast<float>(c.inFixedStep ? c.fixedTime : c.time);
}
float Time::unscaledTime() { return static_cast<float>(C().unscaledTime); }
float Time::fixedDeltaTime() { return static_cast<float>(C().fixedDeltaTime); }
float Time::fixedTime() { return static_cast<float>(C().fixedTime); }
float Time::timerBase() { return static_cast<float>(C().TimerBase()); }
float Time::timeScale() { return static_cast<float>(C().timeScale); }
void Time::setTimeScale(float scale) { C().timeScale = std::max(0.0f, scale); }
void Time::setFixedDeltaTime(float seconds) {
    // A step of zero would take nothing out of fixedAccumulator, so such values are ignored.
    if (seconds > 0.0f) C().fixedDeltaTime = seconds;
}
long Time::frameCount() { return C().frameCount; }

}  // namespace cabbie
