/*
 * Checks the device flag, replaces spaces and passes the event on, so "Level 1 Start" is logged as
 * "Level_1_Start"; the caller's text is not changed.
 */
#include "game/services/CustomAnalytics.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/store/Prefs.h"
#include "game/services/AnalyticsService.h"
#include "game/store/PrefKeys.h"

namespace cabbie {

void CustomAnalytics::eventMessage(std::string_view name) {
    if (Prefs::GetInt(PrefKeys::TallyhubDB) != 0) return;
    std::string event(name);
    std::replace(event.begin(), event.end(), ' ', '_');
    Engine::Current().EnsureModule<AnalyticsService>().LogEvent(event);
}

}  // namespace cabbie
