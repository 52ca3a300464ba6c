/*
 * Writes YVal into the object's world y on enabling and disabling, leaving x and z as they were.
 */
#include "game/garage/CarSelectionYTrans.h"

#include "engine/core/Transform.h"

namespace cabbie {

void CarSelectionYTrans::OnEnable() { Place(); }
void CarSelectionYTrans::OnDisable() { Place(); }

void CarSelectionYTrans::Place() {
    Vector3 position = transform().position();
    position.y = YVal;
    transform().setPosition(position);
}

}  // namespace cabbie
