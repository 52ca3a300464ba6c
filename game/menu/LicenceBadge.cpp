/*
 * Switches the badge from the stored licence state whenever the component is enabled, so a newly
 * issued licence appears at the next enabling.
 */
#include "game/menu/LicenceBadge.h"

#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "game/store/PrefKeys.h"

namespace cabbie {

void LicenceBadge::OnEnable() {
    const bool licensed = Prefs::GetInt(PrefKeys::DrivingTest) == kLicenceIssued;
    if (GameObject* b = badge.get()) b->SetActive(licensed);
    if (Image* picture = avatar.get(); picture && licensed && avatarPicture)
        picture->sprite = avatarPicture(Prefs::GetIndex(PrefKeys::Avatar, avatarCount));
}

}  // namespace cabbie
