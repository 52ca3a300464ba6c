#pragma once
// The minimap's camera: it hovers above the player, north up, after the figure has moved.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace cabbie::openworld {

class FollowFromAbove : public Component {
public:
    Ref<Transform> target;
    float height = 120.0f;  // m above the figure

    void LateUpdate() override {
        if (const Transform* t = target.get()) transform().setPosition(t->position() + Vector3(0.0f, height, 0.0f));
    }
};

}  // namespace cabbie::openworld
