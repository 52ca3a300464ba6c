#pragma once
// Tells the player what the progress store has to say (a damaged save set aside, a folder
// that cannot be written, a failed write) in a banner at the top of whatever screen is up.
// Each notice shows once, for a few seconds of real time, so a paused game still clears it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace cabbie::levelui {

class StoreNoticeBanner final : public Component {
public:
    static constexpr double kShownFor = 8.0;  // s of real time

    Ref<GameObject> panel;
    Ref<Text> label;

    // Makes the banner on its own canvas, kept across scene loads.
    static StoreNoticeBanner& Create();

protected:
    void Update() override;

private:
    double hideAt_ = -1.0;
};

}  // namespace cabbie::levelui
