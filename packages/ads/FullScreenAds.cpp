/*
 * Lets a loaded advert be presented once and passes its opened and closed events through the SDK;
 * the three Load functions differ only in type and format.
 */
#include "packages/ads/FullScreenAds.h"

namespace cabbie::ads {

bool FullScreenAd::CanShowAd() const { return !shown_ && !destroyed_ && !sdk_->showing(); }

void FullScreenAd::Present(std::function<void()> earned) {
    if (!CanShowAd()) return;
    // Set before the SDK call and never cleared, so a second Show returns at the check above.
    shown_ = true;
    // The events read the handlers when they happen, through the advert while it lives.
    std::weak_ptr<FullScreenAd> weak = weak_from_this();
    auto raise = [weak](std::function<void()> FullScreenAd::*handler) {
        return [weak, handler] {
            if (auto self = weak.lock(); self && self.get()->*handler) (self.get()->*handler)();
        };
    };
    // The reward callback is passed on unwrapped, so unlike the two events it runs even if the
    // advert has been released.
    sdk_->Present(format_, raise(&FullScreenAd::OnAdFullScreenContentOpened), std::move(earned),
                  raise(&FullScreenAd::OnAdFullScreenContentClosed));
}

void InterstitialAd::Load(AdsSdk& sdk, const std::string& unit, const AdRequest& request, Loaded done) {
    LoadAs<InterstitialAd>(sdk, AdFormat::Interstitial, unit, request, std::move(done));
}

void RewardedInterstitialAd::Load(AdsSdk& sdk, const std::string& unit, const AdRequest& request, Loaded done) {
    LoadAs<RewardedInterstitialAd>(sdk, AdFormat::RewardedInterstitial, unit, request, std::move(done));
}

void AppOpenAd::Load(AdsSdk& sdk, const std::string& unit, const AdRequest& request, Loaded done) {
    LoadAs<AppOpenAd>(sdk, AdFormat::AppOpen, unit, request, std::move(done));
}

}  // namespace cabbie::ads
