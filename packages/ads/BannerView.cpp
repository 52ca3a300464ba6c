/*
 * Links a banner to the SDK through a shared BannerState: Create registers it, the load answer and
 * the show, hide and destroy calls update it, and the SDK reads it to list visible banners.
 */
#include "packages/ads/BannerView.h"

#include <algorithm>

namespace cabbie::ads {

BannerView::BannerView(AdsSdk& sdk, std::string unit) : sdk_(&sdk), unit_(std::move(unit)) {}

std::shared_ptr<BannerView> BannerView::Create(AdsSdk& sdk, std::string unit, AdFormat size, BannerPosition position) {
    std::shared_ptr<BannerView> view(new BannerView(sdk, std::move(unit)));
    // Any size other than MediumRectangle falls back to Banner.
    view->state_->size = size == AdFormat::MediumRectangle ? AdFormat::MediumRectangle : AdFormat::Banner;
    view->state_->position = position;
    sdk.Track(view->state_);
    return view;
}

BannerView::~BannerView() { state_->destroyed = true; }

void BannerView::LoadAd(const AdRequest& request) {
    if (state_->destroyed) return;
    // The weak pointer keeps a pending load from extending the banner's life; it needs shared
    // ownership, which Create sets up.
    sdk_->Load(state_->size, unit_, request, [weak = weak_from_this()](const LoadAnswer& answer) {
        auto self = weak.lock();
        if (!self || self->state_->destroyed) return;
        if (answer.filled) {
            self->state_->loaded = true;
            // Set before the callback, so a Hide inside it has the last word.
            self->state_->visible = true;
            if (self->OnBannerAdLoaded) self->OnBannerAdLoaded();
        } else if (self->OnBannerAdLoadFailed) {
            self->OnBannerAdLoadFailed(answer.error.empty() ? "No fill" : answer.error);
        }
    });
}

void BannerView::Show() {
    if (state_->loaded && !state_->destroyed) state_->visible = true;
}

void BannerView::Hide() { state_->visible = false; }

void BannerView::Destroy() {
    state_->destroyed = true;
    state_->visible = false;
}

// A width of 480 gives 80, while 240 is raised to 50 and 1080 cut to 90.
int BannerView::AdaptiveHeight(int screenWidth) {
    // The network's anchored adaptive banner: about a sixth of the width, 50 to 90 px.
    return std::clamp(screenWidth / 6, 50, 90);
}

}  // namespace cabbie::ads
