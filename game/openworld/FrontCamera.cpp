/*
 * Plays a timed camera shot between two follow cameras on the same object. Setting fIsPressed or
 * ffIsPressed starts it: LateUpdate then calls Place every frame, which turns both follow cameras
 * off and moves this transform, and after kTransition seconds it hands over through FollowVehicle
 * or FollowOnFoot. The flags and the timer are then cleared, so the next request starts from zero.
 */
#include "game/openworld/FrontCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/openworld/AiSpawner.h"
#include "game/openworld/DriveVehicle.h"
#include "game/openworld/PlayerCamera.h"
#include "packages/vehicle/VehicleCamera.h"

namespace cabbie::openworld {
namespace {

// A critically damped approach to an angle (degrees) the short way round, in `smooth` seconds.
float SmoothAngle(float current, float target, float& velocity, float smooth, float dt) {
    // The remainder lies within 180 degrees either way: from 350 to 10 it is 20, not -340, so the
    // angle runs on towards 370. The caller keeps the velocity between frames, which makes the
    // motion continuous.
    const float delta = std::remainder(target - current, 360.0f);
    const float omega = 2.0f / std::max(1e-4f, smooth);
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = -delta;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    return current + delta + (change + temp) * decay;
}

}  // namespace

void FrontCamera::Start() {
    if (!pc) pc = GetComponent<PlayerCamera>();
    if (!vc) vc = GetComponent<VehicleCamera>();
    if (AiSpawner* spawner = AiSpawner::instance.get(); spawner && spawner->player) {
        if (!target) target = spawner->player;
        if (!driveVehicle) driveVehicle = spawner->player->gameObject().GetComponent<DriveVehicle>();
    }
}

void FrontCamera::FollowVehicle(Transform& vehicle, bool bus) {
    if (PlayerCamera* foot = pc.get()) foot->setEnabled(false);
    if (VehicleCamera* follow = vc.get()) {
        follow->target = vehicle.gameObject();
        follow->TPSDistance = bus ? 14.0f : 6.0f;  // m
        follow->TPSHeight = bus ? 4.5f : 2.0f;     // m
        follow->setEnabled(true);
    }
}

void FrontCamera::FollowOnFoot() {
    if (VehicleCamera* follow = vc.get()) follow->setEnabled(false);
    // SnapBehind runs only if the camera was off, so a call while it is already following does not
    // jerk the view.
    if (PlayerCamera* foot = pc.get(); foot && !foot->enabled()) {
        foot->setEnabled(true);
        foot->SnapBehind();
    }
}

void FrontCamera::LateUpdate() {
    const float dt = Time::deltaTime();
    if (fIsPressed || ffIsPressed) {
        runtimer = true;
        // Place comes before the handover because it switches both follow cameras off; run
        // afterwards, it would undo the one just switched on.
        Place(dt);
    }
    if (timer >= kTransition) {
        if (fIsPressed) {
            if (Transform* car = target.get()) FollowVehicle(*car, isBus);
        } else if (ffIsPressed) {
            if (DriveVehicle* figure = driveVehicle.get()) figure->ComponentsStatus(true);
            FollowOnFoot();
        }
        runtimer = fIsPressed = ffIsPressed = false;
        timer = 0.0f;
    } else if (runtimer) {
        timer += dt;
    }
}

void FrontCamera::Place(float dt) {
    if (PlayerCamera* foot = pc.get()) foot->setEnabled(false);
    if (VehicleCamera* follow = vc.get()) follow->setEnabled(false);
    const Transform* t = target.get();
    if (!t) return;
    Transform& me = transform();
    const Vector3 mine = me.eulerAngles();
    const Vector3 theirs = t->eulerAngles();
    const float pitch = SmoothAngle(mine.x, theirs.x + angle1 + (isBus ? 1.0f : 0.0f), xVelocity, smooth, dt);
    const float yaw = SmoothAngle(mine.y, theirs.y + 180.0f, yVelocity, smooth, dt);
    me.setRotation(math::Euler(pitch, yaw, 0.0f));
    // With the yaw half a turn from the target's, backwards from the camera points ahead of the
    // car and, through the downward pitch, above it.
    const Vector3 d = me.rotation() * -math::kForward;
    float reach = distance1;
    RaycastHit hit;
    if (lineOfSightMask != 0 &&
        PhysicsWorld::Current().Raycast(t->position() + Vector3(0.0f, 7.0f, 0.0f), d, hit, distance1, lineOfSightMask))
        reach = hit.distance;
    const Vector3 base = t->position() + Vector3(0.0f, height1 + (isBus ? 0.1f : 0.0f), 0.0f);
    // With a clear line a car gets 9 + 5 = 14 m and a bus 20.5 m; an obstacle at 4 m brings the
    // car's camera in to 9 m.
    me.setPosition(base + (reach + (isBus ? 11.5f : 5.0f)) * d);
}

}  // namespace cabbie::openworld
