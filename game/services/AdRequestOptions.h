#pragma once
// What every advert request carries beyond its unit: whether the player turned personalised
// adverts off ("npa" 1, from the consent pop-up or the settings toggle).
#include "packages/ads/AdsSdk.h"

namespace cabbie {

struct AdRequestOptions {
    bool nonPersonalised = false;

    // The options of a request made now, from the stored answer.
    static AdRequestOptions Current();
    // The SDK's request: "npa" = "1" among its extras when personalised adverts are off,
    // no "npa" at all otherwise, as the network expects.
    ads::AdRequest ToRequest() const;
};

}  // namespace cabbie
