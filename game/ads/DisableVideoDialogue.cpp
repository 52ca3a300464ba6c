#include "game/ads/DisableVideoDialogue.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace cabbie {

void DisableVideoDialogue::OnEnable() { shownAt_ = Time::unscaledTime(); }

void DisableVideoDialogue::Update() {
    // "DlayOff": measured here rather than scheduled, since scheduled calls stop in a paused game.
    if (Time::unscaledTime() - shownAt_ >= kShownFor) gameObject().SetActive(false);
}

}  // namespace cabbie
