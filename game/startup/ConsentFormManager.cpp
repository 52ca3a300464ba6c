/*
 * Chains the consent steps through callbacks: GDPRCaller updates the information, LoadForm loads
 * the form and may show it, and FormDismissed goes back to LoadForm. The loop stops when consent
 * is not required or a step reports an error. Each callback holds a Ref and does nothing once the
 * component has gone.
 */
#include "game/startup/ConsentFormManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/services/ConsentService.h"
#include "game/startup/ActiveDevice.h"

namespace cabbie::startup {

void ConsentFormManager::GDPRCaller() {
    Engine::Current().EnsureModule<ConsentService>().RequestInfoUpdate(false, ActiveDevice::Current().network, [self = Ref<ConsentFormManager>(*this)](const std::string& error) {
        ConsentFormManager* me = self.get();
        if (!me) return;
        if (!error.empty()) {
            Debug::LogWarning("Consent information: {}", error);
            return;
        }
        if (Engine::Current().EnsureModule<ConsentService>().formAvailable()) me->LoadForm();
    });
}

void ConsentFormManager::LoadForm() {
    Engine::Current().EnsureModule<ConsentService>().LoadForm([self = Ref<ConsentFormManager>(*this)](const std::string& error) {
        ConsentFormManager* me = self.get();
        if (!me) return;
        if (!error.empty()) {
            Debug::LogWarning("Consent form: {}", error);
            return;
        }
        if (Engine::Current().EnsureModule<ConsentService>().status() == ConsentStatus::Required && me->showForm) {
            // Set before the call, so that a showForm which reports its closing at once is still
            // heard by FormDismissed.
            me->shown_ = true;
            me->showForm();
        }
    });
}

void ConsentFormManager::FormDismissed(const std::string& error) {
    // A second dismissal of the same form, or one with no form open, must not start another load.
    if (!shown_) return;
    shown_ = false;
    if (!error.empty()) {
        Debug::LogWarning("Consent form: {}", error);
        return;
    }
    LoadForm();
}

}  // namespace cabbie::startup
