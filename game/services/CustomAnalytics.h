#pragma once
// The one way game code sends an analytics event.
#include <string_view>

namespace cabbie {

struct CustomAnalytics {
    // Spaces in `name` become "_". Dropped while "TallyhubDB" is not 0 (the analytics service
    // cannot run on this device); callers add their own conditions such as "LowerDvc".
    static void eventMessage(std::string_view name);
};

}  // namespace cabbie
