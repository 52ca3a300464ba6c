#pragma once
// The full-screen formats of the simulated SDK: interstitial, rewarded interstitial and app
// open. Each is loaded with a static Load whose answer (the advert, or none with an error or
// without one for no fill) runs on the main loop; each advert can be shown once. Its opened,
// closed and reward events are posted to the executor as well.
#include <functional>
#include <memory>
#include <string>

#include "packages/ads/AdsSdk.h"

namespace cabbie::ads {

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    virtual ~FullScreenAd() = default;

    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;

    // Not shown yet, not destroyed, and no other advert on screen.
    bool CanShowAd() const;
    void Destroy() { destroyed_ = true; }
    bool destroyed() const { return destroyed_; }

protected:
    FullScreenAd(AdsSdk& sdk, AdFormat format) : sdk_(&sdk), format_(format) {}
    void Present(std::function<void()> earned);

    template <class Ad>
    static void LoadAs(AdsSdk& sdk, AdFormat format, const std::string& unit, const AdRequest& request,
                       std::function<void(std::shared_ptr<Ad>, const std::string& error)> done) {
        sdk.Load(format, unit, request, [&sdk, done = std::move(done)](const LoadAnswer& answer) {
            done(answer.filled ? std::shared_ptr<Ad>(new Ad(sdk)) : nullptr, answer.error);
        });
    }

private:
    AdsSdk* sdk_;
    AdFormat format_;
    bool shown_ = false;
    bool destroyed_ = false;
};

class InterstitialAd : public FullScreenAd {
public:
    using Loaded = std::function<void(std::shared_ptr<InterstitialAd>, const std::string& error)>;
    static void Load(AdsSdk& sdk, const std::string& unit, const AdRequest& request, Loaded done);
    void Show() { Present(nullptr); }

private:
    friend class FullScreenAd;
    explicit InterstitialAd(AdsSdk& sdk) : FullScreenAd(sdk, AdFormat::Interstitial) {}
};

class RewardedInterstitialAd : public FullScreenAd {
public:
    using Loaded = std::function<void(std::shared_ptr<RewardedInterstitialAd>, const std::string& error)>;
    static void Load(AdsSdk& sdk, const std::string& unit, const AdRequest& request, Loaded done);
    // `earned` runs when the video has played to its end.
    void Show(std::function<void()> earned) { Present(std::move(earned)); }

private:
    friend class FullScreenAd;
    explicit RewardedInterstitialAd(AdsSdk& sdk) : FullScreenAd(sdk, AdFormat::RewardedInterstitial) {}
};

class AppOpenAd : public FullScreenAd {
public:
    using Loaded = std::function<void(std::shared_ptr<AppOpenAd>, const std::string& error)>;
    static void Load(AdsSdk& sdk, const std::string& unit, const AdRequest& request, Loaded done);
    void Show() { Present(nullptr); }

private:
    friend class FullScreenAd;
    explicit AppOpenAd(AdsSdk& sdk) : FullScreenAd(sdk, AdFormat::AppOpen) {}
};

}  // namespace cabbie::ads
