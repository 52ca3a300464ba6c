#pragma once
// On a freshly spawned body: held still for its first 0.5 s so it settles, and able to pick up
// boxes and coins it touches (with their sounds), without counting them.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class AudioClip;
class AudioSource;
class Rigidbody;

class StabilityHelperAtSpawn : public Component {
public:
    Ref<Rigidbody> rb;
    Ref<AudioSource> audioSource;
    std::shared_ptr<const AudioClip> mistryBox, coin;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Release();
    Routine HideLater(Ref<GameObject> object);
};

}  // namespace cabbie
