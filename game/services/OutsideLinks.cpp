/*
 * Loads the configured addresses and opens the one belonging to the button pressed. Gaps in the
 * settings become empty strings, which Open ignores, so the click handlers need no checks of their
 * own.
 */
#include "game/services/OutsideLinks.h"

#include "engine/platform/Application.h"
#include "engine/settings/SettingValues.h"

namespace cabbie {

OutsidePages OutsidePages::From(const SettingValues& values) {
    // A missing key gives an empty address or list instead of failing the load.
    auto text = [&](const char* key) { return values.Get<std::string>("pages", key).value_or(""); };
    auto list = [&](const char* key) { return values.Get<std::vector<std::string>>("pages", key).value_or(std::vector<std::string>{}); };
    return {text("privacy_policy"), text("rating"), text("developer"), list("social"), list("promoted_games")};
}

std::string OutsidePages::At(const std::vector<std::string>& list, int index) {
    // With only two social entries, index 2 yields an empty address and the Instagram button does
    // nothing.
    if (index < 0 || index >= static_cast<int>(list.size())) return {};
    return list[static_cast<std::size_t>(index)];
}

void SocialScripttt::Open(const std::string& url) {
    if (!url.empty()) Application::OpenURL(url);
}

void SocialScripttt::FBLikeBtn_Click() { Open(OutsidePages::At(pages.social, 0)); }
void SocialScripttt::WebsiteBtn_Click() { Open(OutsidePages::At(pages.social, 1)); }
void SocialScripttt::InstagramBtn_Click() { Open(OutsidePages::At(pages.social, 2)); }
void SocialScripttt::TwitterBtn_Click() { Open(OutsidePages::At(pages.social, 3)); }
void SocialScripttt::MoreGamesBtn_Click() { Open(pages.developer); }
void SocialScripttt::RateUsBtn_Click() { Open(pages.rating); }
void SocialScripttt::PrivacyPolicyBtn_Click() { Open(pages.privacyPolicy); }

}  // namespace cabbie
