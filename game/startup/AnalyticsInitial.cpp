#include "game/startup/AnalyticsInitial.h"

#include "engine/core/Engine.h"
#include "engine/store/Prefs.h"
#include "game/services/AnalyticsService.h"
#include "game/startup/ActiveDevice.h"
#include "game/store/PrefKeys.h"

namespace cabbie::startup {

void AnalyticsInitial::Start() {
    if (ActiveDevice::Current().memoryMb < kSmallestMemoryMb) return;
    // The answer comes back on a later frame, as the service's check is asynchronous.
    Engine::Current().PostToMainThread([] {
        const AnalyticsService* service = Engine::Current().Module<AnalyticsService>();
        Prefs::SetInt(PrefKeys::TallyhubDB, service && service->dependenciesAvailable() ? 0 : 1);
    });
}

}  // namespace cabbie::startup
