/*
 * Awake registers Act by name, and each enabling then schedules it to destroy the object.
 */
#include "game/level/DestroyEffect.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace cabbie {

void DestroyEffect::Awake() { RegisterInvoke("Act", &DestroyEffect::Act); }
void DestroyEffect::OnEnable() { Invoke("Act", 5.0f); }
void DestroyEffect::Act() { Destroy(gameObject()); }

}  // namespace cabbie
