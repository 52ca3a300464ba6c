/*
 * Counts down ad loads, draws each outcome when its delay has run out, and runs at most one
 * full-screen advert with a countdown of its own. BeginFrame drains the executor before it
 * advances the clocks, so an answer found in one frame reaches its callback no earlier than the
 * next drain. Only the executor's queue is locked, so the other state belongs to one thread.
 */
#include "packages/ads/AdsSdk.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "packages/ads/BannerView.h"

namespace cabbie::ads {

const char* FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::MediumRectangle: return "medium rectangle";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::RewardedInterstitial: return "rewarded interstitial";
        case AdFormat::AppOpen: return "app open";
    }
    return "?";
}

AdsSdk::AdsSdk(AdSimulation simulation, std::uint64_t seed) : simulation_(simulation), random_(seed) {}

void AdsSdk::Initialize(std::function<void()> done) {
    executor_.Post([this, done = std::move(done)] {
        initialized_ = true;
        if (done) done();
    });
}

// The order of the checks shapes the odds: fill applies only to loads that did not fail. With
// failure 0.2 and fill 0.5, about 20% give an error, 40% an advert and 40% no fill. The draws lie
// in [0, 1), so failure 0 never fails and fill 1 always fills.
LoadAnswer AdsSdk::Draw() {
    if (simulation_.offline) return {false, "Network error: no connection"};
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    if (unit(random_) < simulation_.failure) return {false, "Internal error"};
    if (unit(random_) < simulation_.fill) return {true, {}};
    return {false, {}};
}

void AdsSdk::Load(AdFormat format, const std::string& /*unit*/, const AdRequest& request,
                  std::function<void(LoadAnswer)> answer) {
    ++started_[static_cast<int>(format)];
    lastRequests_[static_cast<int>(format)] = request;
    // The delay is fixed here, whereas offline, failure and fill are read when the answer is
    // drawn.
    loads_.push_back({simulation_.delay, format, std::move(answer)});
}

void AdsSdk::Advance(double realSeconds) {
    // Answers found this step are posted in the order the loads were made.
    std::vector<Load_> due;
    for (auto it = loads_.begin(); it != loads_.end();) {
        it->secondsLeft -= realSeconds;
        if (it->secondsLeft <= 0.0) {
            due.push_back(std::move(*it));
            it = loads_.erase(it);
        } else {
            ++it;
        }
    }
    for (Load_& load : due) {
        LoadAnswer answer = Draw();
        executor_.Post([answer = std::move(answer), done = std::move(load.answer)] { done(answer); });
    }
    if (showing_) {
        // Clamping at zero makes the exact comparison below reliable.
        showing_->secondsLeft = std::max(0.0, showing_->secondsLeft - realSeconds);
        if (showing_->secondsLeft == 0.0 && showing_->rewarded && !showing_->earned) {
            showing_->earned = true;
            if (earned_) executor_.Post(std::move(earned_));
            earned_ = nullptr;
        }
    }
}

void AdsSdk::BeginFrame() {
    executor_.Drain();
    Advance(Time::unscaledDeltaTime());
}

bool AdsSdk::canClose() const { return showing_ && (showing_->rewarded || showing_->secondsLeft <= 0.0); }

bool AdsSdk::Present(AdFormat format, std::function<void()> opened, std::function<void()> earned,
                     std::function<void()> closed) {
    if (showing_) return false;
    const bool rewarded = format == AdFormat::RewardedInterstitial;
    showing_ = Showing{format, rewarded ? simulation_.videoSeconds : simulation_.showSeconds, rewarded, false};
    earned_ = std::move(earned);
    closed_ = std::move(closed);
    // Posted before the zero-length step below, so opened runs ahead of a reward earned at once.
    if (opened) executor_.Post(std::move(opened));
    // A video of no length has been watched the moment it opens.
    Advance(0.0);
    return true;
}

void AdsSdk::Close() {
    if (!canClose()) return;
    showing_.reset();
    // A reward not yet earned is dropped here; one already posted still runs, ahead of closed.
    earned_ = nullptr;
    if (closed_) executor_.Post(std::move(closed_));
    closed_ = nullptr;
}

void AdsSdk::Track(const std::shared_ptr<BannerState>& banner) {
    // Banners are held weakly, so dead entries are swept here to keep the list from growing.
    std::erase_if(banners_, [](const std::weak_ptr<BannerState>& b) { return b.expired(); });
    banners_.push_back(banner);
}

std::vector<std::shared_ptr<const BannerState>> AdsSdk::VisibleBanners() const {
    std::vector<std::shared_ptr<const BannerState>> out;
    for (const auto& weak : banners_)
        if (auto b = weak.lock(); b && b->visible && !b->destroyed) out.push_back(b);
    return out;
}

}  // namespace cabbie::ads
