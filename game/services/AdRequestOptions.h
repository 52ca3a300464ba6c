#pragma once
// What every advert request carries beyond its unit: whether the player turned personalised
// adverts off ("npa" 1, from the consent pop-up or the settings toggle).
namespace cabbie {

struct AdRequestOptions {
    bool nonPersonalised = false;

    // The options of a request made now, from the stored answer.
    static AdRequestOptions Current();
};

}  // namespace cabbie
