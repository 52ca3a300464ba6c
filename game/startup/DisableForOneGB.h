#pragma once
// Hides its object when it starts on a device marked "LowerDvc" (kept, so a script may show
// it again).
#include "engine/core/Component.h"

namespace cabbie::startup {

class DisableForOneGB : public Component {
public:
    void Start() override;
};

}  // namespace cabbie::startup
