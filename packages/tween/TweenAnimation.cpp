/*
 * Runs a tween as a small state machine over elapsed time. While playing, each update adds the
 * frame's time, takes off the delay, finds the progress within the current loop and writes the
 * eased blend of start and end to the object. Prepare fixes both ends before anything is written,
 * and running out of time and being completed by hand both end in Finish.
 */
#include "packages/tween/TweenAnimation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace cabbie::tween {

Vector3 TweenAnimation::Read() const {
    Transform& t = transform();
    switch (type) {
        case TweenType::Scale: return t.localScale();
        case TweenType::Move:
            if (auto* rt = GetComponent<RectTransform>())
                return {rt->anchoredPosition.x, rt->anchoredPosition.y, 0.0f};
            return t.localPosition();
        case TweenType::Rotate: return t.localEulerAngles();
        case TweenType::Fade:
            // Write looks for the targets in this same order, so the alpha read as the start is
            // the one later changed. With neither present the start counts as opaque and writing
            // does nothing.
            if (auto* group = GetComponent<CanvasGroup>()) return {group->alpha, 0.0f, 0.0f};
            if (auto* graphic = GetComponent<Graphic>()) return {graphic->color.a, 0.0f, 0.0f};
            return Vector3{1.0f, 0.0f, 0.0f};
    }
    return Vector3{0.0f};
}

void TweenAnimation::Write(Vector3 v) {
    Transform& t = transform();
    switch (type) {
        case TweenType::Scale: t.setLocalScale(v); break;
        case TweenType::Move:
            if (auto* rt = GetComponent<RectTransform>())
                rt->anchoredPosition = {v.x, v.y};
            else
                t.setLocalPosition(v);
            break;
        case TweenType::Rotate: t.setLocalEulerAngles(v); break;
        case TweenType::Fade:
            if (auto* group = GetComponent<CanvasGroup>())
                group->alpha = v.x;
            else if (auto* graphic = GetComponent<Graphic>())
                graphic->color.a = v.x;
            break;
    }
}

void TweenAnimation::Prepare() {
    // The ends are captured once. Replays reuse them even if the object has moved since, and later
    // changes to from, to or relative have no effect.
    if (prepared_) return;
    start_ = from.value_or(Read());
    end_ = relative ? start_ + to : to;
    prepared_ = true;
}

float TweenAnimation::TotalTime() const {
    return loops < 0 ? INFINITY : duration * static_cast<float>(loops);
}

void TweenAnimation::Apply(float progress) { Write(start_ + (end_ - start_) * progress); }

void TweenAnimation::Finish() {
    // A yoyo with an even number of legs ends where it began.
    const bool backAtStart = loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0;
    Apply(backAtStart ? 0.0f : 1.0f);
    playing_ = false;
    complete_ = true;
    // Invoked last, once the state is settled, so a handler may call Restart without its changes
    // being overwritten here.
    onComplete.Invoke();
}

void TweenAnimation::Play() {
    Prepare();
    // Only a finished tween starts over, delay included; a paused one keeps its elapsed time and
    // carries on.
    if (complete_) {
        complete_ = false;
        elapsed_ = 0.0f;
    }
    playing_ = true;
}

void TweenAnimation::Restart() {
    Prepare();
    complete_ = false;
    elapsed_ = 0.0f;
    // Written at once, so the object sits at its start value throughout the delay.
    Apply(0.0f);
    playing_ = true;
}

void TweenAnimation::Pause() { playing_ = false; }

void TweenAnimation::Rewind() {
    Prepare();
    playing_ = false;
    complete_ = false;
    elapsed_ = 0.0f;
    Apply(0.0f);
}

void TweenAnimation::Complete() {
    if (loops < 0) return;  // an endless loop has no end to jump to
    Prepare();
    Finish();
}

void TweenAnimation::Start() {
    if (autoPlay) Play();
}

void TweenAnimation::Update() {
    if (!playing_) return;
    elapsed_ += useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    const float t = elapsed_ - delay;
    if (t < 0.0f) return;
    // The zero duration test must come before the divisions below; it also ends an endless loop
    // that has no length.
    if (duration <= 0.0f || t >= TotalTime()) {
        Finish();
        return;
    }
    const float leg = std::floor(t / duration);
    float local = (t - leg * duration) / duration;
    // Odd yoyo legs run backwards: with a duration of 2 s and t = 2.5 s, leg is 1 and local 0.25,
    // which becomes 0.75.
    if (loopType == LoopType::Yoyo && static_cast<long>(leg) % 2 == 1) local = 1.0f - local;
    Apply(Evaluate(ease, local));
}

}  // namespace cabbie::tween
