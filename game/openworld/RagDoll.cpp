/*
 * Swaps a fallen figure for its jointed bodies: Show detaches this object, poses it, activates it,
 * schedules its removal and then gives every body the same starting velocity.
 */
#include "game/openworld/RagDoll.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace cabbie::openworld {

void RagDoll::PoseFromFigure() {
    for (const Bone& b : bones)
        if (Transform* bone = b.bone.get())
            if (const Transform* from = b.source.get()) bone->SetPositionAndRotation(from->position(), from->rotation());
}

void RagDoll::Show(Vector3 velocity) {
    // One use only: a second call would pose the bodies afresh and push them again in mid-fall.
    if (shown_) return;
    shown_ = true;
    // Must leave the figure first, as a child would stay hidden or vanish along with it.
    transform().SetParent(nullptr, true);
    PoseFromFigure();  // posed while hidden: the bodies wake where the figure stood
    gameObject().SetActive(true);
    Destroy(gameObject(), kLinger);
    for (const Bone& b : bones)
        if (Transform* bone = b.bone.get())
            if (Rigidbody* body = bone->gameObject().GetComponent<Rigidbody>()) body->setVelocity(velocity);
}

// Stays 0 when no bone has a body.
float RagDoll::FastestSpeed() const {
    float fastest = 0.0f;
    for (const Bone& b : bones)
        if (const Transform* bone = b.bone.get())
            if (const Rigidbody* body = bone->gameObject().GetComponent<Rigidbody>())
                fastest = std::max(fastest, glm::length(body->velocity()));
    return fastest;
}

}  // namespace cabbie::openworld
