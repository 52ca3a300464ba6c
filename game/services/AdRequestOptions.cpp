/*
 * Reads the stored consent answer afresh for each Current call, so a changed choice applies to the
 * next request built.
 */
#include "game/services/AdRequestOptions.h"

#include "engine/store/Prefs.h"
#include "game/store/PrefKeys.h"

namespace cabbie {

AdRequestOptions AdRequestOptions::Current() { return {Prefs::GetInt(PrefKeys::Npa) == 1}; }

ads::AdRequest AdRequestOptions::ToRequest() const {
    ads::AdRequest request;
    if (nonPersonalised) request.extras.emplace("npa", "1");
    return request;
}

}  // namespace cabbie
