#pragma once
// A shown number climbing (or falling) to a target at a fixed rate, as coin counts do: each
// frame adds the whole part of frame time x rate, the fraction is carried to the next frame so
// the count takes the same time at any frame rate, and it ends showing the exact target.
namespace cabbie::ui {

class CountUp {
public:
    CountUp() = default;
    // `perSecond` in units a second; a rate that is not above zero shows the target at once.
    CountUp(int from, int target, float perSecond);

    // One frame of `seconds` (a negative time counts as none); answers whether it is done.
    bool Step(float seconds);
    int shown() const { return shown_; }
    int target() const { return target_; }
    bool done() const { return shown_ == target_; }

private:
    int shown_ = 0;
    int target_ = 0;
    double perSecond_ = 0.0;
    double carry_ = 0.0;  // the part of a unit earned but not shown yet
};

}  // namespace cabbie::ui
