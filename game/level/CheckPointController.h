#pragma once
// A checkpoint on the route: driving through it moves the taxi's reset pose here, plays its
// sound and effect, shows the next checkpoint and hides this one.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class AudioClip;

class CheckPointController : public Component {
public:
    std::shared_ptr<const AudioClip> hitSound;
    Ref<GameObject> effect;
    Ref<GameObject> nextPoint;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace cabbie
