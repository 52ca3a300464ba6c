#pragma once
// When shown: on a weak or problem device ("LowerDvc" or "ExceptionalDevice") its own object
// goes; on a low or medium tier only `selectedObject` (the costly part of it) goes.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace cabbie::startup {

class ObjectDestruction : public Component {
public:
    Ref<GameObject> selectedObject;  // may be empty

    void OnEnable() override;
};

}  // namespace cabbie::startup
