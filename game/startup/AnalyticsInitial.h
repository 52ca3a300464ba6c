#pragma once
// Starts the analytics service: unless the device has at most 1024 MB, asks the service
// whether what it depends on is there and stores the answer in "TallyhubDB" (0 it can run,
// 1 it cannot: every event is then dropped).
#include "engine/core/Component.h"

namespace cabbie::startup {

class AnalyticsInitial : public Component {
public:
    static constexpr int kSmallestMemoryMb = 1025;  // MB

    void Start() override;
};

}  // namespace cabbie::startup
