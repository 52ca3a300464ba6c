/*
 * Reads the stored licence state and avatar whenever the component is enabled, so a change saved
 * in between shows at the next enabling.
 */
#include "content/menu/LicenceBadge.h"

#include "content/menu/MenuPictures.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "game/store/PrefKeys.h"
#include "game/ui/UiPictures.h"

namespace cabbie::menu {

void LicenceBadge::OnEnable() {
    const bool licensed = Prefs::GetInt(PrefKeys::DrivingTest) == kLicenceIssued;
    if (GameObject* b = badge.get()) b->SetActive(licensed);
    // Without an issued licence the badge is hidden, so no picture is made.
    if (Image* picture = avatar.get(); picture && licensed) {
        const int index = Prefs::GetIndex(PrefKeys::Avatar, ui::kAvatars);
        picture->sprite = MakeSprite("avatar", ui::AvatarPicture(index));
    }
}

}  // namespace cabbie::menu
