#pragma once
// The help key (H unless rebound) shows or hides one object (the first press hides it): a
// developer's way to clear the screen for a picture.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class ToggleObjectEnable : public Component {
public:
    Ref<GameObject> _go;
    bool _enabled = true;
    void Update() override;
};

}  // namespace cabbie
