/*
 * Plays a simulated ad SDK through hand-stepped frames, with no real network, store or clock. A
 * test sets the AdSimulation fields, builds the SDK from them, asks for an ad or a review, and
 * then moves time on with Advance. Answers do not reach their callbacks from Advance: they wait in
 * the main-thread executor until it is drained. Since a frame drains first and advances second, a
 * load is answered one frame after its delay has run out, which is why many tests run a second
 * frame of zero seconds.
 */
#include <gtest/gtest.h>

#include "packages/ads/AdSimulation.h"
#include "packages/ads/AdsSdk.h"
#include "packages/ads/BannerView.h"
#include "packages/ads/FullScreenAds.h"
#include "packages/ads/MainThreadExecutor.h"
#include "packages/ads/StoreReview.h"

namespace cabbie::ads {
namespace {

TEST(AdSimulation, OverridesAreCheckedAsAWhole) {
    AdSimulation s;
    EXPECT_EQ(s.Override("fill=0.5,delay=2,offline=1"), "");
    EXPECT_DOUBLE_EQ(s.fill, 0.5);
    EXPECT_DOUBLE_EQ(s.delay, 2.0);
    EXPECT_TRUE(s.offline);

    struct Bad {
        const char* text;
        const char* why;  // part of the reason
    };
    // "nan" is in the list because it is neither below 0 nor above 1, so a check that only looks
    // for values outside the range would let it through. "fill=0.2,=3" has a good first pair and
    // must still be refused.
    for (const Bad& bad : {Bad{"fill=1.5", "fill needs a number from 0 to 1"}, Bad{"delay=-1", "delay needs"},
                           Bad{"delay=61", "delay needs"}, Bad{"offline=yes", "offline needs 0 or 1"},
                           Bad{"colour=red", "unknown key 'colour'"}, Bad{"fill", "needs key=value"},
                           Bad{"fill=0.2,=3", "needs key=value"}, Bad{"fill=nan", "fill needs"}}) {
        AdSimulation t;
        const std::string why = t.Override(bad.text);
        EXPECT_NE(why.find(bad.why), std::string::npos) << bad.text << ": " << why;
        // A fresh AdSimulation has a fill of 1.0, so any other value here would come from the
        // refused text.
        EXPECT_DOUBLE_EQ(t.fill, 1.0) << "a refused text changes nothing: " << bad.text;
    }
    // The first pair is valid on its own. That fill stays at 1.0 shows that values are stored only
    // once the whole text has been accepted.
    AdSimulation half;
    EXPECT_NE(half.Override("fill=0.2,delay=x"), "");
    EXPECT_DOUBLE_EQ(half.fill, 1.0);
}

TEST(MainThreadExecutor, RunsInOrderAndLeavesWorkQueuedMeanwhileForTheNextDrain) {
    MainThreadExecutor e;
    std::vector<int> ran;
    // The first task posts another while Drain is running. That one has to wait for the next
    // Drain, so the order is 1, 2 and then 3; a drain that ran until the queue was empty would
    // never return if a task kept posting itself.
    e.Post([&] {
        ran.push_back(1);
        e.Post([&] { ran.push_back(3); });
    });
    e.Post([&] { ran.push_back(2); });
    e.Drain();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(e.pending(), 1u);
    e.Drain();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

// The SDK is built by Make and not by the fixture, so that a test can set up sim first. Calling
// Make again replaces the SDK, which the table tests use to start each case afresh.
struct Sdk : ::testing::Test {
    AdSimulation sim;
    std::unique_ptr<AdsSdk> sdk;
    void Make() { sdk = std::make_unique<AdsSdk>(sim); }
    // One frame of the main loop: answers of the last frame, then the network side.
    void Frame(double seconds) {
        sdk->executor().Drain();
        sdk->Advance(seconds);
    }
};

TEST_F(Sdk, LoadAnswersAfterTheDelayAndOnlyWhenTheExecutorRuns) {
    sim.delay = 2.0;
    Make();
    std::vector<LoadAnswer> answers;
    sdk->Load(AdFormat::Interstitial, "unit", {}, [&](LoadAnswer a) { answers.push_back(a); });
    Frame(1.9);
    EXPECT_TRUE(answers.empty());
    // The clock now stands at 2.1 seconds, past the delay of 2, but calling Advance directly
    // leaves the executor undrained, so the callback must still be silent.
    sdk->Advance(0.2);
    EXPECT_TRUE(answers.empty()) << "the answer waits for the main loop";
    sdk->executor().Drain();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].filled);
}

TEST_F(Sdk, FillFailureAndOfflineDecideTheAnswer) {
    struct Case {
        double fill, failure;
        bool offline, filled, error;
    };
    // The columns are fill, failure and offline, then the expected filled and error. Having no ad
    // to give is not an error: with fill 0 the answer is unfilled and its error text is empty,
    // whereas failure 1 or being offline gives an error even at fill 1.
    for (const Case c : {Case{1, 0, false, true, false}, Case{0, 0, false, false, false}, Case{1, 1, false, false, true},
                         Case{1, 0, true, false, true}}) {
        sim.fill = c.fill;
        sim.failure = c.failure;
        sim.offline = c.offline;
        sim.delay = 0.0;
        Make();
        std::optional<LoadAnswer> got;
        sdk->Load(AdFormat::Banner, "unit", {}, [&](LoadAnswer a) { got = a; });
        // The first frame lets the load fall due and the second delivers its answer.
        Frame(0.0);
        Frame(0.0);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->filled, c.filled);
        EXPECT_EQ(!got->error.empty(), c.error);
    }
}

TEST_F(Sdk, HalfTheLoadsFillAtFillHalf) {
    sim.fill = 0.5;
    sim.delay = 0.0;
    Make();
    int filled = 0;
    for (int i = 0; i < 400; ++i) sdk->Load(AdFormat::Interstitial, "unit", {}, [&](LoadAnswer a) { filled += a.filled; });
    Frame(0.0);
    Frame(0.0);
    // About 200 of 400 are expected. For independent draws the standard deviation is sqrt(400 *
    // 0.5 * 0.5) = 10, so the limits lie five deviations out on either side and chance alone will
    // hardly break them.
    EXPECT_GT(filled, 150);
    EXPECT_LT(filled, 250);
}

TEST_F(Sdk, ALoadedBannerGoesOnScreenUntilHidden) {
    sim.delay = 0.5;
    Make();
    auto banner = BannerView::Create(*sdk, "unit", AdFormat::Banner, BannerPosition::Bottom);
    int loaded = 0;
    banner->OnBannerAdLoaded = [&] { ++loaded; };
    // Show before the load is remembered: the banner appears once its ad arrives, with no second
    // call to Show.
    banner->Show();
    EXPECT_TRUE(sdk->VisibleBanners().empty()) << "nothing to show before it loaded";
    banner->LoadAd();
    Frame(0.5);
    Frame(0.0);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(sdk->VisibleBanners().size(), 1u);
    banner->Hide();
    EXPECT_TRUE(sdk->VisibleBanners().empty());
    banner->Show();
    EXPECT_EQ(sdk->VisibleBanners().size(), 1u);
    // Destroying a banner that is on screen must also take it out of the SDK's visible list, or
    // the list would keep an entry for an object that is gone.
    banner.reset();
    EXPECT_TRUE(sdk->VisibleBanners().empty());
}

TEST_F(Sdk, ABannerGoneBeforeItsAnswerHearsNothing) {
    sim.delay = 0.5;
    Make();
    int heard = 0;
    {
        // The banner dies at the end of this block with its load still under way. The answer falls
        // due in the frames below and must not call back into the destroyed banner.
        auto banner = BannerView::Create(*sdk, "unit", AdFormat::Banner, BannerPosition::Bottom);
        banner->OnBannerAdLoaded = [&] { ++heard; };
        banner->LoadAd();
    }
    Frame(1.0);
    Frame(0.0);
    EXPECT_EQ(heard, 0);
}

TEST_F(Sdk, AnInterstitialClosesOnlyAfterItsCountdownAndShowsOnce) {
    sim.delay = 0.0;
    sim.showSeconds = 5.0;
    Make();
    std::shared_ptr<InterstitialAd> ad;
    InterstitialAd::Load(*sdk, "unit", {}, [&](std::shared_ptr<InterstitialAd> a, const std::string&) { ad = a; });
    Frame(0.0);
    Frame(0.0);
    ASSERT_TRUE(ad);
    std::vector<std::string> events;
    ad->OnAdFullScreenContentOpened = [&] { events.push_back("opened"); };
    ad->OnAdFullScreenContentClosed = [&] { events.push_back("closed"); };
    ASSERT_TRUE(ad->CanShowAd());
    ad->Show();
    // An ad is used up as soon as it is shown, not when it closes.
    EXPECT_FALSE(ad->CanShowAd());
    Frame(4.0);
    EXPECT_EQ(events, (std::vector<std::string>{"opened"}));
    // Only 4 of the 5 seconds have passed, so this Close is ignored. It is not remembered either:
    // the ad is still up when the countdown ends and needs a second Close.
    sdk->Close();
    Frame(0.0);
    EXPECT_TRUE(sdk->showing()) << "closed before the countdown ended";
    Frame(1.0);
    EXPECT_TRUE(sdk->canClose());
    sdk->Close();
    Frame(0.0);
    EXPECT_FALSE(sdk->showing());
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));
}

TEST_F(Sdk, ARewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    sim.delay = 0.0;
    sim.videoSeconds = 10.0;
    Make();
    for (const bool watched : {false, true}) {
        std::shared_ptr<RewardedInterstitialAd> ad;
        RewardedInterstitialAd::Load(*sdk, "unit", {}, [&](auto a, const std::string&) { ad = a; });
        Frame(0.0);
        Frame(0.0);
        ASSERT_TRUE(ad);
        int earned = 0;
        ad->Show([&] { ++earned; });
        // The early leaver stops at 6 of the 10 seconds. Closing is allowed in both rounds, so the
        // reward has to depend on the time watched and not on the ad having been closed.
        Frame(watched ? 10.0 : 6.0);
        EXPECT_TRUE(sdk->canClose()) << "a video can be left early";
        sdk->Close();
        Frame(0.0);
        Frame(0.0);
        EXPECT_EQ(earned, watched ? 1 : 0);
    }
}

TEST_F(Sdk, TheReviewFlowFailsOfflineAndWhenTheStoreCannotRate) {
    struct Case {
        bool offline, works;
        ReviewErrorCode code;
    };
    // Only the case without an error hands over a PlayReviewInfo; with either error the optional
    // stays empty, so a caller has to look at the code before using it.
    for (const Case c : {Case{false, true, ReviewErrorCode::NoError}, Case{true, true, ReviewErrorCode::NetworkError},
                         Case{false, false, ReviewErrorCode::PlayStoreNotFound}}) {
        sim.offline = c.offline;
        sim.reviewWorks = c.works;
        Make();
        StoreReview review(*sdk);
        std::optional<ReviewErrorCode> got;
        std::optional<PlayReviewInfo> info;
        review.RequestReviewFlow([&](ReviewErrorCode code, std::optional<PlayReviewInfo> i) {
            got = code;
            info = i;
        });
        EXPECT_FALSE(got) << "answered on the main loop";
        sdk->executor().Drain();
        ASSERT_TRUE(got);
        EXPECT_EQ(*got, c.code);
        EXPECT_EQ(info.has_value(), c.code == ReviewErrorCode::NoError);
    }
    StoreReview review(*sdk);
    std::optional<ReviewErrorCode> launched;
    // This info was made up here and not handed out by RequestReviewFlow, so the launch is refused
    // and no card is counted. The simulation still has the last case's store that cannot rate, yet
    // the answer is InvalidRequest and not PlayStoreNotFound.
    review.LaunchReviewFlow(PlayReviewInfo{42}, [&](ReviewErrorCode code) { launched = code; });
    sdk->executor().Drain();
    EXPECT_EQ(launched, ReviewErrorCode::InvalidRequest);
    EXPECT_EQ(review.cardsShown(), 0);
}

}  // namespace
}  // namespace cabbie::ads
