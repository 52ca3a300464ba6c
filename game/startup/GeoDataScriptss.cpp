#include "game/startup/GeoDataScriptss.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "game/startup/ActiveDevice.h"
#include "game/startup/OutsideServices.h"
#include "game/store/PrefKeys.h"
#include "packages/http/JsonReply.h"
#include "packages/http/ServiceUrl.h"

namespace cabbie::startup {

std::optional<std::string> GeoDataScriptss::CountryFrom(const http::FetchResult& reply) {
    if (!reply.ok) return std::nullopt;
    return http::StringMember(reply.status, reply.body, "country", kMaxCountryBytes);
}

void GeoDataScriptss::Awake() { RegisterInvoke("CountryWorking", &GeoDataScriptss::CountryWorking); }

void GeoDataScriptss::Start() {
    if (Prefs::GetInt(PrefKeys::CountrySet) == 1) return;
    if (!ActiveDevice::Current().network) return;
    const std::string& chosen = host.empty() ? OutsideServices::Current().geoIpHost : host;
    if (chosen.empty()) return;  // the lookup is off
    const auto url = http::ServiceUrl(chosen, "/json/?fields=country");
    if (!url) {
        Debug::LogError("The geo-IP host \"{}\" is not a plain host[:port]; the country is not looked up", chosen);
        return;
    }
    asked_ = true;
    StartCoroutine(Lookup(*url));
}

Routine GeoDataScriptss::Lookup(std::string url) {
    auto reply = Engine::Current().RunOnWorker<http::FetchResult>([url, limits = limits] { return http::HttpGet(url, limits); });
    co_await reply;
    if (!reply->result || !reply->result->ok) {
        Debug::LogWarning("Country lookup failed: {}", reply->result ? reply->result->error : "no answer");
        co_return;
    }
    const auto country = CountryFrom(*reply->result);
    if (!country) {
        Debug::LogWarning("Country lookup: the reply (status {}) is not a country", reply->result->status);
        co_return;
    }
    Prefs::SetString(PrefKeys::PlyrCountryDB, *country);
    Debug::Log("PlayerCounty:{}", *country);
    Invoke("CountryWorking", 1.0f);
}

void GeoDataScriptss::CountryWorking() { Prefs::SetInt(PrefKeys::CountrySet, 1); }

}  // namespace cabbie::startup
