/*
 * Start makes the body kinematic and schedules Release, which hands it back to physics. Trigger
 * contacts are handled separately by tag: a pickup plays its sound, swaps its visible parts and is
 * hidden by a coroutine two seconds later.
 */
#include "game/level/StabilityHelperAtSpawn.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

namespace cabbie {

namespace {
// An index with no child is skipped, so a pickup with fewer parts still works.
void ShowChild(GameObject& parent, int index, bool shown) {
    if (Transform* child = parent.transform().GetChild(index)) child->gameObject().SetActive(shown);
}
}  // namespace

void StabilityHelperAtSpawn::Awake() { RegisterInvoke("Release", &StabilityHelperAtSpawn::Release); }

void StabilityHelperAtSpawn::Start() {
    if (!rb) rb = GetComponent<Rigidbody>();
    audioSource = GetComponent<AudioSource>();
    if (Rigidbody* body = rb.get()) body->setIsKinematic(true);
    Invoke("Release", 0.5f);
}

void StabilityHelperAtSpawn::Release() {
    if (Rigidbody* body = rb.get()) body->setIsKinematic(false);
}

void StabilityHelperAtSpawn::OnTriggerEnter(Collider& other) {
    GameObject& pickup = other.gameObject();
    if (pickup.CompareTag("RewardBox")) {
        if (auto* source = pickup.GetComponent<AudioSource>(); source && mistryBox) source->PlayOneShot(mistryBox);
        // The collider goes off at once because the box stays active for two more seconds and
        // could otherwise be picked up again.
        other.setEnabled(false);
        ShowChild(pickup, 0, true);
        ShowChild(pickup, 1, false);
        ShowChild(pickup, 2, false);
        StartCoroutine(HideLater(Ref<GameObject>(pickup)));
    } else if (pickup.CompareTag("Coins")) {
        if (auto* source = pickup.GetComponent<AudioSource>(); source && coin) source->PlayOneShot(coin);
        other.setEnabled(false);
        if (auto* mesh = pickup.GetComponent<MeshRenderer>()) mesh->setEnabled(false);
        ShowChild(pickup, 0, true);
        // The coin's own mesh is already off; the object stays active so that its sound and child
        // 0 last until the delay ends.
        StartCoroutine(HideLater(Ref<GameObject>(pickup)));
    }
}

Routine StabilityHelperAtSpawn::HideLater(Ref<GameObject> object) {
    co_await WaitForSeconds{2.0f};
    // The pickup may have been destroyed during the wait, so the reference is resolved again here.
    if (GameObject* g = object.get()) g->SetActive(false);
}

}  // namespace cabbie
