#pragma once
// A volume that shows a group of road arrows when the taxi drives in.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class ArrowsActivator : public Component {
public:
    Ref<GameObject> arrows;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace cabbie
