#pragma once
// The city is built once per test binary; tests that change the road graph copy it.
#include "content/city/CityPlan.h"

namespace cabbie::testkit {

inline const city::CityPlan& SharedCity() {
    static const city::CityPlan plan = city::CityPlan::Build();
    return plan;
}

}  // namespace cabbie::testkit
