#pragma once
// A banner of the simulated SDK. Like the real network's, a banner that has loaded goes on
// screen by itself; the game hides it in its loaded callback when it wants it kept back.
// Callbacks are posted to the SDK's executor, so they run on the main loop; a banner destroyed
// before its answer arrives hears nothing.
#include <functional>
#include <memory>
#include <string>

#include "packages/ads/AdsSdk.h"

namespace cabbie::ads {

enum class BannerPosition { Bottom, TopLeft };

struct BannerState {
    AdFormat size = AdFormat::Banner;  // Banner (adaptive, full width) or MediumRectangle
    BannerPosition position = BannerPosition::Bottom;
    bool loaded = false;
    bool visible = false;
    bool destroyed = false;
};

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    // `size` is AdFormat::Banner or AdFormat::MediumRectangle.
    static std::shared_ptr<BannerView> Create(AdsSdk& sdk, std::string unit, AdFormat size, BannerPosition position);
    ~BannerView();

    std::function<void()> OnBannerAdLoaded;
    std::function<void(const std::string& error)> OnBannerAdLoadFailed;

    void LoadAd(const AdRequest& request = {});
    void Show();
    void Hide();
    void Destroy();

    const BannerState& state() const { return *state_; }

    // The standard sizes, in screen pixels: the adaptive banner spans the screen's width.
    static constexpr int kMediumRectangleWidth = 300, kMediumRectangleHeight = 250;
    static int AdaptiveHeight(int screenWidth);

private:
    BannerView(AdsSdk& sdk, std::string unit);
    AdsSdk* sdk_;
    std::string unit_;
    std::shared_ptr<BannerState> state_ = std::make_shared<BannerState>();
};

}  // namespace cabbie::ads
