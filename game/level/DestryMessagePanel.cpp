/*
 * Scheduling from Start rather than OnEnable means that showing the object again does not schedule
 * another removal.
 */
#include "game/level/DestryMessagePanel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace cabbie {

void DestryMessagePanel::Awake() { RegisterInvoke("Act", &DestryMessagePanel::Act); }
void DestryMessagePanel::Start() { Invoke("Act", time); }
void DestryMessagePanel::Act() { Destroy(gameObject()); }

}  // namespace cabbie
