/*
 * Shows the promotion buttons not yet used and retires each one after its click. The stored flags
 * are the only record, so Start rebuilds the same state in a later session.
 */
#include "game/services/CrossPromoBtnScript.h"

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "game/common/ClampIndex.h"
#include "game/common/SceneRefs.h"
#include "game/store/PrefKeys.h"

namespace cabbie {

namespace {
bool Used(int button) { return Prefs::GetInt(PrefKeys::CrossPromo(button)) != 0; }

bool AnyLeft() {
    for (int i = 0; i < CrossPromoBtnScript::kButtons; ++i)
        if (!Used(i)) return true;
    return false;
}
}  // namespace

void CrossPromoBtnScript::Start() {
    if (!(online ? online() : true) || !AnyLeft()) {
        Show(crossPromo, false);
        return;
    }
    Show(crossPromo, true);
    for (int i = 0; i < kButtons; ++i) Show(crossPromoButtons[static_cast<std::size_t>(i)], !Used(i));
}

// Opens the page without retiring the button; PromoBtn_Click adds that step.
void CrossPromoBtnScript::OpenGame(int index) { SocialScripttt::Open(OutsidePages::At(pages.promotedGames, index)); }

void CrossPromoBtnScript::MoreGamesBtn_Click(int index) {
    SocialScripttt::Open(pages.developer);
    MarkUsed(index);
}

void CrossPromoBtnScript::PromoBtn_Click(int index) {
    OpenGame(index);
    MarkUsed(index);
}

void CrossPromoBtnScript::MarkUsed(int index) {
    const int button = ClampIndex(index, kButtons, "cross-promotion button");
    Show(crossPromoButtons[static_cast<std::size_t>(button)], false);
    // Must be stored before AnyLeft runs, since that reads the flags back; otherwise the last
    // button would leave an empty panel on screen.
    Prefs::SetInt(PrefKeys::CrossPromo(button), 1);
    // The panel goes with its last button.
    if (!AnyLeft()) Show(crossPromo, false);
}

}  // namespace cabbie
