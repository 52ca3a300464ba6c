/*
 * Advances a CountUp by each frame's time and copies its number to the label; Play starts a count
 * and Finish is where it ends.
 */
#include "game/ui/CoinCountUp.h"

#include "engine/core/Time.h"
#include "game/startup/LocalizedNumber.h"

namespace cabbie::ui {

void CoinCountUp::Play(int from, int target, float perSecond) {
    count_ = CountUp(from, target, perSecond);
    running_ = true;
    Show();
    // With nothing to count, or no positive rate, onFinished fires before Play returns, so
    // listeners must be added first.
    if (count_.done()) Finish();
}

void CoinCountUp::Finish() {
    if (!running_) return;
    count_ = CountUp(count_.target(), count_.target(), 0.0f);
    // Cleared before the event so that a listener can start the next count with Play.
    running_ = false;
    Show();
    onFinished.Invoke();
}

void CoinCountUp::Update() {
    if (!running_) return;
    const float seconds = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (count_.Step(seconds)) {
        Finish();
        return;
    }
    Show();
}

void CoinCountUp::Show() {
    startup::ShowNumber(label, count_.shown());
}

}  // namespace cabbie::ui
