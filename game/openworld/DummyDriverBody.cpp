#include "game/openworld/DummyDriverBody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/openworld/DriverManager.h"

namespace cabbie {

void DummyDriverBody::OnTriggerEnter(Collider& other) {
    if (other.gameObject().GetComponent<DriverManager>()) arrived_ = true;
}

void DummyDriverBody::Update() {
    // Not inside the physics callback: the collider is rebuilt when it changes kind.
    if (!arrived_) return;
    if (auto* body = gameObject().GetComponent<Collider>(); body && !body->isTrigger()) body->setIsTrigger(true);
}

}  // namespace cabbie
