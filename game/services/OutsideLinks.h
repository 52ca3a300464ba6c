#pragma once
// The social panel's buttons and the privacy-policy button: each opens one configured address
// (settings.toml's [pages]) in the system browser. An empty address opens nothing; the browser
// takes http and https addresses only (Application::OpenURL).
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace cabbie {

class SettingValues;

struct OutsidePages {
    std::string privacyPolicy, rating, developer;
    std::vector<std::string> social;          // Facebook, website, Instagram, Twitter, in that order
    std::vector<std::string> promotedGames;   // the cross-promotion buttons' store pages

    static OutsidePages From(const SettingValues& values);
    // The entry at `index`, or an empty address.
    static std::string At(const std::vector<std::string>& list, int index);
};

class SocialScripttt : public Component {
public:
    OutsidePages pages;

    void FBLikeBtn_Click();
    void WebsiteBtn_Click();
    void InstagramBtn_Click();
    void TwitterBtn_Click();
    void LinkedInBtn_Click() {}  // the maker has no such page
    void MoreGamesBtn_Click();
    void RateUsBtn_Click();
    void PrivacyPolicyBtn_Click();

    // Opens `url` in the system browser; nothing for an empty address.
    static void Open(const std::string& url);
};

}  // namespace cabbie
