#pragma once
// The simulated advertising SDK: initialisation, loads answered after the simulated delay with
// an advert, no advert or an error, the one full-screen advert on screen with its countdown,
// and the banners the game draws. Every answer goes through the main-thread executor, which
// the SDK drains at the start of each frame, so callbacks run on the game's main loop. The
// network side runs on real time: a paused game (time scale 0) still loads and counts down.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"
#include "packages/ads/AdSimulation.h"
#include "packages/ads/MainThreadExecutor.h"

namespace cabbie::ads {

enum class AdFormat { Banner, MediumRectangle, Interstitial, RewardedInterstitial, AppOpen };
const char* FormatName(AdFormat format);

// What a load brought: an advert, no advert (no fill), or an error (then `error` says which).
struct LoadAnswer {
    bool filled = false;
    std::string error;
};

// What a load request carries beyond its unit: the network's extra parameters by name (the
// game sends the player's consent answer as "npa").
struct AdRequest {
    std::map<std::string, std::string, std::less<>> extras;
    bool operator==(const AdRequest&) const = default;
};

struct BannerState;

class AdsSdk : public EngineModule {
public:
    explicit AdsSdk(AdSimulation simulation = {}, std::uint64_t seed = 20270101);

    AdSimulation& simulation() { return simulation_; }
    MainThreadExecutor& executor() { return executor_; }

    // Answers `done` on the main loop at the next frame.
    void Initialize(std::function<void()> done);
    bool initialized() const { return initialized_; }

    // Starts a load of `format` for `unit`; the answer is posted once the delay has passed.
    void Load(AdFormat format, const std::string& unit, const AdRequest& request,
              std::function<void(LoadAnswer)> answer);
    std::size_t loadsInFlight() const { return loads_.size(); }
    // Every load started so far, by format (for the game's own figures and tests).
    int loadsStarted(AdFormat format) const { return started_[static_cast<int>(format)]; }
    // What the latest load of `format` asked for, if there was one.
    const std::optional<AdRequest>& lastRequest(AdFormat format) const {
        return lastRequests_[static_cast<int>(format)];
    }

    // The network side: `realSeconds` pass for the loads in flight and the advert on screen.
    void Advance(double realSeconds);
    // Drains the executor, then advances by the frame's real time.
    void BeginFrame() override;

    // --- The full-screen advert on screen (at most one) ---
    struct Showing {
        AdFormat format = AdFormat::Interstitial;
        double secondsLeft = 0.0;  // until it can be closed (or, rewarded, until the reward)
        bool rewarded = false;
        bool earned = false;
    };
    const std::optional<Showing>& showing() const { return showing_; }
    // The close button works: always on a rewarded advert (closing early forfeits the
    // reward), on the others once the countdown is over.
    bool canClose() const;
    // Puts an advert on screen; false (and nothing happens) while another one is shown.
    // `opened`, `earned` and `closed` are posted to the executor when they happen.
    bool Present(AdFormat format, std::function<void()> opened, std::function<void()> earned,
                 std::function<void()> closed);
    // The player's close button; nothing while it cannot be closed.
    void Close();

    // --- Banners, for the game to draw ---
    void Track(const std::shared_ptr<BannerState>& banner);
    // The banners that are on screen now.
    std::vector<std::shared_ptr<const BannerState>> VisibleBanners() const;

private:
    struct Load_ {
        double secondsLeft;
        AdFormat format;
        std::function<void(LoadAnswer)> answer;
    };
    LoadAnswer Draw();

    AdSimulation simulation_;
    MainThreadExecutor executor_;
    std::mt19937_64 random_;  // its own: adverts must not change the game's random draws
    bool initialized_ = false;
    std::vector<Load_> loads_;
    int started_[5] = {};
    std::optional<AdRequest> lastRequests_[5];
    std::optional<Showing> showing_;
    std::function<void()> earned_, closed_;
    std::vector<std::weak_ptr<BannerState>> banners_;
};

}  // namespace cabbie::ads
