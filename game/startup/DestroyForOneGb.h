#pragma once
// Scene detail that weak devices do without: on a device marked "LowerDvc" its object is
// destroyed as soon as it is shown.
#include "engine/core/Component.h"

namespace cabbie::startup {

class DestroyForOneGb : public Component {
public:
    void OnEnable() override;
};

// The same rule for the dust and smoke effects.
class DestroyDust : public DestroyForOneGb {};

}  // namespace cabbie::startup
