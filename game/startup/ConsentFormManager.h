#pragma once
// The consent-form flow of the advertising platform: refresh the consent information, load
// the form when there is one and show it while consent is required; when the player closes
// it, load it again (it shows again only while consent is still required). Errors are logged
// and end the flow; the game goes on.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace cabbie::startup {

class ConsentFormManager : public Component {
public:
    // Shows the form (the start-up's consent pop-up); it calls FormDismissed when closed.
    std::function<void()> showForm;

    void GDPRCaller();
    // The shown form was closed; a non-empty error ends the flow.
    void FormDismissed(const std::string& error = {});

    bool formShown() const { return shown_; }

private:
    void LoadForm();
    bool shown_ = false;
};

}  // namespace cabbie::startup
