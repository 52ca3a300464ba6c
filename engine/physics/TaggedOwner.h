#pragma once
// Whether a collider belongs to something tagged `tag`: its own object, or the object of the
// rigid body it is part of. A car's box sits on an untagged child ("Body") of the tagged car,
// so a trigger asking the collider's own object alone never sees the car.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace cabbie {

// The tagged object itself, or null.
inline GameObject* TaggedOwner(const Collider& collider, std::string_view tag) {
    GameObject& own = collider.gameObject();
    if (own.CompareTag(tag)) return &own;
    if (Rigidbody* body = collider.attachedRigidbody(); body && body->gameObject().CompareTag(tag)) return &body->gameObject();
    return nullptr;
}

}  // namespace cabbie
