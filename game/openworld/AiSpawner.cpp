/*
 * Keeps a limited crowd of pedestrians around the player. A coroutine refreshes the ring of
 * candidate points once a second, while Update counts down a timer and hands a random template to
 * CeateAIHuman, which tests one point and places the figure. Both sides share SpawmPoints, and
 * currentHumans ties each placement to a later LeaveCrowd.
 */
#include "game/openworld/AiSpawner.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/openworld/DestroyFarObject.h"
#include "game/openworld/Health.h"
#include "game/openworld/OpenWorldLayers.h"

namespace cabbie::openworld {

Ref<AiSpawner> AiSpawner::instance;

startup::TextArgs HumansStatusArgs(int current, int most) {
    return {startup::NumberArg("current", current), startup::NumberArg("max", most)};
}

void AiSpawner::Awake() { instance = *this; }

void AiSpawner::OnDestroy() {
    // If another spawner has already taken over the instance, destroying this one leaves that
    // registration alone.
    if (instance.get() == this) instance = nullptr;
}

void AiSpawner::Start() {
    if (Transform* p = player.get()) {
        playerHealthScript = p->gameObject().GetComponent<Health>();
        if (Health* h = playerHealthScript.get())
            if (GameObject* holder = h->healthSliderHolder.get(); holder && holder->transform().childCount() > 0)
                PlayerHealthSlider = holder->transform().GetChild(0)->gameObject().GetComponent<Slider>();
    }
    // Gives the candidates a defined value; they stay at the origin for as long as there is no
    // player to centre the ring on.
    SpawmPoints.fill(Vector3(0.0f));
    StartCoroutine(SpawnPointRing());
}

// The centre is the player but the starting direction is the spawner's own right axis. Point k is
// turned 22.5 * k degrees, so k = 4 (index 3) lies at 90 degrees and k = 16 closes the circle at
// 360.
void AiSpawner::UpdateHumanSpawnPoints() {
    const Transform* p = player.get();
    if (!p) return;
    const Vector3 r = transform().right() * kSpawnRadius;
    for (int k = 1; k <= kSpawnPoints; ++k)
        SpawmPoints[static_cast<std::size_t>(k - 1)] =
            p->position() + math::Euler(0.0f, 22.5f * static_cast<float>(k), 0.0f) * r;
}

Routine AiSpawner::SpawnPointRing() {
    for (;;) {
        UpdateHumanSpawnPoints();
        co_await WaitForSeconds{1.0f};
    }
}

void AiSpawner::Update() {
    if (startup::LocalizedText* status = statusText.get()) {
        status->gameObject().SetActive(showStatus);
        // New arguments are set only when a number has changed, so an unchanged line is not
        // rebuilt every frame.
        if (showStatus)
            if (startup::TextArgs args = HumansStatusArgs(currentHumans, maxHumans); args != status->args)
                status->SetArgs(std::move(args));
    }
    if (!createHumans || humanTemplates.empty()) return;
    // The exact comparison with zero works because the countdown below is clamped to 0. With a
    // full crowd the timer rests at 0, so a freed place is filled on the next update.
    if (humanTimer == 0.0f && currentHumans < maxHumans) {
        const int pick = Random::Range(0, static_cast<int>(humanTemplates.size()) - 1);
        CeateAIHuman(humanTemplates[static_cast<std::size_t>(pick)]);
        // Set whether or not a pedestrian was placed, so a failed attempt also waits the full
        // pause.
        humanTimer = InstantiateTime;
    } else {
        humanTimer = std::max(0.0f, humanTimer - Time::deltaTime());
    }
}

GameObject* AiSpawner::CeateAIHuman(const Template& human) {
    // One candidate from each quarter of the ring, then one of the four.
    const int quarter[4] = {Random::Range(0, 3), Random::Range(4, 7), Random::Range(8, 11), Random::Range(12, 15)};
    p1 = SpawmPoints[static_cast<std::size_t>(quarter[Random::Range(1, 4) - 1])];
    const NavMesh* mesh = NavWorld::Current().navMesh();
    if (!mesh) return nullptr;
    const auto hit = mesh->SamplePosition(p1, kSampleRadius, NavAreaBit(kNavWalkable));
    if (!hit) return nullptr;
    p2 = hit->position;
    const int found = Physics::OverlapSphere(p2, kFreeRadius, Colliders);
    for (int i = 0; i < found; ++i) {
        const std::string& tag = Colliders[static_cast<std::size_t>(i)]->gameObject().tag();
        if (tag == kHumanTag || tag == kVehicleTag) return nullptr;
    }
    // Counted only once every test has passed; the mark on the member lets LeaveCrowd take back
    // exactly this one.
    ++currentHumans;
    GameObject& made = Instantiate(human, p2, math::Identity());
    if (auto* member = made.GetComponent<DestroyFarObject>()) member->counted = true;
    return &made;
}

void AiSpawner::LeaveCrowd(DestroyFarObject& member) {
    if (!member.counted) return;
    member.counted = false;
    --currentHumans;
}

}  // namespace cabbie::openworld
