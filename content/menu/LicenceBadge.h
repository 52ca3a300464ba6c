#pragma once
// The avatar badge of the main page: shown with the player's avatar once the driving licence
// has been issued ("DrivingTest" 2), hidden before.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {
class Image;
}

namespace cabbie::menu {

class LicenceBadge final : public Component {
public:
    Ref<GameObject> badge;
    Ref<Image> avatar;  // takes the picture of the stored "Avatar"

    static constexpr int kLicenceIssued = 2;

protected:
    void OnEnable() override;
};

}  // namespace cabbie::menu
