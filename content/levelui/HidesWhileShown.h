#pragma once
// Keeps other objects hidden while this one is shown (a choice that must be answered first,
// over a HUD whose buttons would sit under it), and brings back those it hid when it closes.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie::levelui {

class HidesWhileShown : public Component {
public:
    std::vector<Ref<GameObject>> others;

    // Each frame, since the level may switch its HUD on while the choice is still open.
    void Update() override;
    void OnDisable() override;

private:
    std::vector<Ref<GameObject>> hidden_;
};

}  // namespace cabbie::levelui
