/*
 * Each enabling schedules Act, registered by name in Awake, which deactivates but keeps the
 * object.
 */
#include "game/level/DestroyPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace cabbie {

void DestroyPanel::Awake() { RegisterInvoke("Act", &DestroyPanel::Act); }
void DestroyPanel::OnEnable() { Invoke("Act", time); }
void DestroyPanel::Act() { gameObject().SetActive(false); }

}  // namespace cabbie
