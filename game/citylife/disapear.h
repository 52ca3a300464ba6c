#pragma once
// Removes its object 10 seconds after each enabling.
#include "engine/core/Component.h"

namespace cabbie {

class disapear : public Component {
public:
    void OnEnable() override;

private:
    Routine RemoveLater();
};

}  // namespace cabbie
