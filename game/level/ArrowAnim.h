#pragma once
// A road arrow that slides back and forth between two points, from 1 s after start. It is
// placed on a 0.05 s beat, but how far it has gone follows game time alone: a frame longer
// than the beat (one call) moves it as far as the beats it stands for would have.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class ArrowAnim : public Component {
public:
    Ref<Transform> Target1, Target2;
    float speed = 4.0f;  // m/s along the arrow's run
    int counter = 1;     // 1: heading for Target1, 2: heading for Target2
    void Awake() override;
    void Start() override;

private:
    void Move();
    float movedAt_ = 0.0f;  // game time the arrow was last placed (s)
};

}  // namespace cabbie
