#pragma once
// Settles the player's country once, from the device's public address: asks the geo-IP
// service of the settings (GET /json/?fields=country) on a worker thread, stores the name it
// gives in "PlyrCountryDB" and, a second later, marks the country settled ("CountrySet"). Off
// while the settings name no host; nothing is asked once the country is settled or when the
// device is offline. Only a well-formed answer is stored: an error, a malformed or oversized
// reply or a time-out leaves every stored value as it was.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "packages/http/HttpFetch.h"

namespace cabbie::startup {

class GeoDataScriptss : public Component {
public:
    static constexpr std::size_t kMaxCountryBytes = 64;
    http::FetchLimits limits{5000, 10000, 4 * 1024};  // ms, ms, bytes
    std::string host;  // empty: the settings' host

    void Awake() override;
    void Start() override;

    // Whether a request was sent (for checks).
    bool asked() const { return asked_; }

    // The country in a reply, when the reply is one.
    static std::optional<std::string> CountryFrom(const http::FetchResult& reply);

private:
    Routine Lookup(std::string url);
    void CountryWorking();
    bool asked_ = false;
};

}  // namespace cabbie::startup
