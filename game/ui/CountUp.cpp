#include "game/ui/CountUp.h"

#include <cmath>
#include <cstdlib>

namespace cabbie::ui {

CountUp::CountUp(int from, int target, float perSecond)
    : shown_(perSecond > 0.0f ? from : target), target_(target), perSecond_(perSecond) {}

bool CountUp::Step(float seconds) {
    if (done()) return true;
    if (seconds > 0.0f) carry_ += static_cast<double>(seconds) * perSecond_;
    const double whole = std::floor(carry_);
    const double left = std::abs(static_cast<double>(target_) - static_cast<double>(shown_));
    if (whole >= left) {
        shown_ = target_;
        carry_ = 0.0;
        return true;
    }
    carry_ -= whole;
    // Less than the distance left, so the sum stays between the two ints; the step alone may not fit one.
    const auto step = static_cast<long long>(whole);
    shown_ = static_cast<int>(static_cast<long long>(shown_) + (target_ > shown_ ? step : -step));
    return false;
}

}  // namespace cabbie::ui
