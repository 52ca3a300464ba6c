#pragma once
// The avatar badge of the main page: shown with the player's avatar once the driving licence
// has been issued ("DrivingTest" 2), hidden before.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class Image;
class Sprite;

class LicenceBadge final : public Component {
public:
    Ref<GameObject> badge;
    Ref<Image> avatar;  // takes the picture of the stored "Avatar"
    // The avatar pictures the player chooses from, made by the scene on demand.
    int avatarCount = 1;
    std::function<std::shared_ptr<const Sprite>(int index)> avatarPicture;

    static constexpr int kLicenceIssued = 2;

protected:
    void OnEnable() override;
};

}  // namespace cabbie
