/*
 * The first enabling sets the animation, aims the route at a scene point and starts the removal
 * timer; LateUpdate walks the route until then.
 */
#include "game/citylife/StreetWalker2.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace cabbie {

void StreetWalker2::OnEnable() {
    // A later enabling must not start a second timer or replace the first waypoint again.
    if (started_) return;
    started_ = true;
    if (auto* animator = GetComponent<Animator>()) animator->SetController(controller);
    GameObject* walkPoint = GameObject::Find("WalkWayPoint");
    // If the point is not found the slot is left empty, and WaypointStep stays idle while no
    // target is set.
    Ref<Transform> point = walkPoint ? Ref<Transform>(walkPoint->transform()) : Ref<Transform>();
    if (route.wayPointList.empty())
        route.wayPointList.push_back(point);
    else
        route.wayPointList[0] = point;
    StartCoroutine(RemoveLater());
}

Routine StreetWalker2::RemoveLater() {
    co_await WaitForSeconds{6.0f};
    Destroy(gameObject());
}

void StreetWalker2::LateUpdate() { WaypointStep(transform(), route, AtListEnd::Wrap, rotationSpeed, Time::deltaTime()); }

}  // namespace cabbie
