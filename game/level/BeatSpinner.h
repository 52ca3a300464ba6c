#pragma once
// Spins a level prop about one of its own axes from 2 s after start. It is turned on a beat,
// but the angle follows game time alone, so a frame longer than the beat turns it just as far.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace cabbie {

class BeatSpinner : public Component {
public:
    float speed = 90.0f;  // degrees per second
    void Awake() override;
    void Start() override;

protected:
    // `axis` in the prop's own frame; `beat` s between turns.
    BeatSpinner(Vector3 axis, float beat) : axis_(axis), beat_(beat) {}

private:
    void Spin();
    Vector3 axis_;
    float beat_;
    float turnedAt_ = 0.0f;  // game time of the last turn (s)
};

}  // namespace cabbie
