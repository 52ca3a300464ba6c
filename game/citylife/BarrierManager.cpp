/*
 * Runs the crossing from a single trigger entry. The entry readies the train, then starts two
 * coroutines that share the arms but take turns by time: one drives them closed at once, the other
 * waits before driving them open. Both go through StepPairs, which gives the two pairs of arms
 * opposite targets and scales each step by the frame time.
 */
#include "game/citylife/BarrierManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/citylife/TrainMove.h"
#include "engine/physics/TaggedOwner.h"

namespace cabbie {

void BarrierManager::OnTriggerEnter(Collider& other) {
    if (!TaggedOwner(other, "Player")) return;
    if (GameObject* t = train.get()) {
        t->SetActive(true);
        // A train that ran on an earlier entry runs past again from the start of its track,
        // rather than standing in the station while the arms go down for nothing.
        if (auto* move = t->GetComponentInChildren<TrainMove>(true); move && !move->enabled() && !move->route.wayPointList.empty()) {
            // Rewound and moved to the first waypoint before it is enabled, so its first step
            // already starts from there.
            move->route.currentWayPoint = 0;
            move->route.targetWayPoint = {};
            if (Transform* first = move->route.wayPointList.front().get()) move->transform().setPosition(first->position());
            move->setEnabled(true);
        }
    }
    StartCoroutine(CloseBarrier(0.0f));
    StartCoroutine(OpenBarrier(0.0f));
    gameObject().setTag("Awin");
}

void BarrierManager::ArmStep(Transform& arm, Vector3 target, float factor) {
    // At speed 2 a frame of 0.5 s or longer gives a factor of 1 or more; clamped, the arm lands on
    // its target instead of swinging past.
    const float t = std::clamp(factor, 0.0f, 1.0f);
    const Quaternion from = arm.localRotation(), to = math::Euler(target);
    // The short way round, then a normalised straight blend.
    const Quaternion end = glm::dot(from, to) < 0.0f ? -to : to;
    arm.setLocalRotation(glm::normalize(from * (1.0f - t) + end * t));
}

void BarrierManager::StepPairs(float pairOneAngle, float pairTwoAngle) {
    // Each step covers a share of the angle still left, so the arms slow down as they near the
    // target. At 0.02 s a frame the factor is 0.04, and after 5 s less than 0.01% of the swing
    // remains, so no final snap is needed.
    const float factor = Time::deltaTime() * speed;
    for (Transform* arm : {barrier1.get(), barrier2.get()})
        if (arm) ArmStep(*arm, {0.0f, 0.0f, pairOneAngle}, factor);
    for (Transform* arm : {barrier3.get(), barrier4.get()})
        if (arm) ArmStep(*arm, {0.0f, 0.0f, pairTwoAngle}, factor);
}

Routine BarrierManager::CloseBarrier(float timer) {
    co_await NextFrame{};
    while (timer <= kSwingSeconds) {
        timer += Time::deltaTime();
        StepPairs(0.0f, kOpenAngle);
        co_await NextFrame{};
    }
}

Routine BarrierManager::OpenBarrier(float timer) {
    // This wait outlasts the closing swing of the same entry, so the two loops don't pull the arms
    // opposite ways.
    co_await WaitForSeconds{kOpenAfterSeconds};
    while (timer <= kSwingSeconds) {
        timer += Time::deltaTime();
        StepPairs(kOpenAngle, 0.0f);
        co_await NextFrame{};
    }
}

}  // namespace cabbie
