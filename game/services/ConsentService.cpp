/*
 * Answers consent queries from local state, posting each callback to the main thread instead of
 * calling it directly. A successful RequestInfoUpdate must come before LoadForm can succeed.
 */
#include "game/services/ConsentService.h"

#include "engine/core/Engine.h"
#include "engine/store/Prefs.h"
#include "game/store/PrefKeys.h"

namespace cabbie {

void ConsentService::RequestInfoUpdate(bool /*underAgeOfConsent*/, bool online, Done done) {
    Engine::Current().PostToMainThread([this, online, done = std::move(done)] {
        if (!online) {
            done("no network connection");
            return;
        }
        // Set before the callback, which may ask for the status at once. A later offline attempt
        // does not clear it.
        updated_ = true;
        done({});
    });
}

ConsentStatus ConsentService::status() const {
    if (!updated_) return ConsentStatus::Unknown;
    return Prefs::HasKey(PrefKeys::Npa) ? ConsentStatus::Obtained : ConsentStatus::Required;
}

void ConsentService::LoadForm(Done done) {
    Engine::Current().PostToMainThread([this, done = std::move(done)] {
        done(updated_ ? std::string() : std::string("the consent information was not updated"));
    });
}

}  // namespace cabbie
