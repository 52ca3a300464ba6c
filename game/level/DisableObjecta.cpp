/*
 * Awake registers Act by name; each enabling schedules it, and the object is deactivated, not
 * destroyed.
 */
#include "game/level/DisableObjecta.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace cabbie {

void DisableObjecta::Awake() { RegisterInvoke("Act", &DisableObjecta::Act); }
void DisableObjecta::OnEnable() { Invoke("Act", 2.5f); }
void DisableObjecta::Act() { gameObject().SetActive(false); }

}  // namespace cabbie
