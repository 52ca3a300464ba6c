#pragma once
// A road arrow that slides back and forth between two points, from 1 s after start.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class ArrowAnim : public Component {
public:
    Ref<Transform> Target1, Target2;
    float speed = 12.0f;
    int counter = 1;
    void Awake() override;
    void Start() override;

private:
    void Move();
};

}  // namespace cabbie
