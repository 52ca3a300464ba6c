/*
 * Compares the stored HandTutorial count on every enable: 3 hides this object itself, 2 still
 * shows the hand.
 */
#include "game/level/HandManager.h"

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "game/store/PrefKeys.h"

namespace cabbie {

void HandManager::OnEnable() {
    if (Prefs::GetInt(PrefKeys::HandTutorial) > 2)
        gameObject().SetActive(false);
    else if (GameObject* h = hand.get())
        h->SetActive(true);
}

}  // namespace cabbie
