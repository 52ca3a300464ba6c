#pragma once
// The advertising platform's consent-information service as this build has it: a local one
// that asks for the player's consent until an answer is stored ("npa"), and whose form is the
// start-up's own consent pop-up. Answers arrive on the main loop of a later frame, as the
// platform's do.
#include <functional>
#include <string>

#include "engine/core/EngineModule.h"

namespace cabbie {

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

class ConsentService final : public EngineModule {
public:
    using Done = std::function<void(const std::string& error)>;  // empty error: success

    // Refreshes the consent information; `underAgeOfConsent` marks the player as a minor.
    // Fails without a network connection, as the platform's does.
    void RequestInfoUpdate(bool underAgeOfConsent, bool online, Done done);
    bool formAvailable() const { return updated_; }
    ConsentStatus status() const;
    // Loads the form; only after an update.
    void LoadForm(Done done);

private:
    bool updated_ = false;
};

}  // namespace cabbie
