#pragma once
// How the simulated advert network behaves in this run: how often a load brings an advert,
// how long it takes, how often it fails outright, and whether the network is there at all.
// Read from settings.toml's [adverts] table; `--ads fill=0.5,delay=2,offline=1` overrides it.
#include <string>
#include <string_view>

namespace cabbie::ads {

struct AdSimulation {
    double fill = 1.0;         // share of answered loads that bring an advert, 0 to 1
    double delay = 1.0;        // s of real time from a load request to its answer
    double failure = 0.0;      // share of loads that fail with an error, 0 to 1
    bool offline = false;      // every load fails as without a network
    double showSeconds = 5.0;  // s an interstitial or app-open advert runs before it can be closed
    double videoSeconds = 10.0;  // s a rewarded advert runs before its reward is earned
    bool reviewWorks = true;   // the store prepares a rating card when asked

    static constexpr double kMaxDelay = 60.0;  // s
    static constexpr double kMaxSeconds = 60.0;  // s

    // Applies "key=value[,key=value...]" (fill, delay, fail, offline, show, video, review);
    // returns why the text is wrong (and changes nothing), or an empty string.
    std::string Override(std::string_view text);
    // One key with its value as text; the reason it is refused, or empty.
    std::string Set(std::string_view key, std::string_view value);
};

}  // namespace cabbie::ads
