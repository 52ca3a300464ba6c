#pragma once
// A traffic-thinning zone: on a device with 2048 MB or less it stays and removes every
// traffic car that drives into it; on a bigger device it hides itself as it is shown.
#include "engine/core/Component.h"

namespace cabbie {

// The one memory line of the thinning components, in MB (at or below it: low memory).
inline constexpr int kThinningMemoryMb = 2048;
bool IsLowMemoryDevice();

class TrafficDisablingCollider : public Component {
public:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace cabbie
