/*
 * Runs the scripts behind the outward links and the review request without leaving the process.
 * Addresses that a click would open are collected in a recording module and compared as a list.
 * The promotion tests follow used buttons from a click through the preference store to a later
 * visit. The review tests step a simulated SDK frame by frame, because its answer arrives after
 * the call that asked for it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/store/Prefs.h"
#include "game/services/CrossPromoBtnScript.h"
#include "game/services/OutsideLinks.h"
#include "game/services/ShowReviewManager.h"
#include "game/store/PrefKeys.h"
#include "packages/ads/AdsSdk.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

// Takes the place of the platform's opener among the engine's modules and keeps the addresses in
// call order.
class RecordingOpener : public UrlOpener {
public:
    void Open(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

OutsidePages Pages() {
    OutsidePages p;
    p.privacyPolicy = "https://example.org/privacy";
    p.developer = "https://store.example.org/dev";
    p.social = {"https://facebook.example.org/m", "https://example.org", "", "https://twitter.example.org/m"};
    p.promotedGames = {"https://store.example.org/g1", "https://store.example.org/g2", "https://store.example.org/g3"};
    return p;
}

TEST(SocialScripttt, EachButtonOpensItsAddressAndAnEmptyOneNothing) {
    testkit::TestWorld world;
    auto& opener = world.engine().AddModule<RecordingOpener>();
    auto& social = GameObject::Create("Social").AddComponent<SocialScripttt>();
    social.pages = Pages();
    social.FBLikeBtn_Click();
    social.InstagramBtn_Click();  // no address
    social.LinkedInBtn_Click();
    social.RateUsBtn_Click();     // no address
    social.TwitterBtn_Click();
    social.PrivacyPolicyBtn_Click();
    social.MoreGamesBtn_Click();
    EXPECT_EQ(opener.opened, (std::vector<std::string>{"https://facebook.example.org/m", "https://twitter.example.org/m",
                                                       "https://example.org/privacy", "https://store.example.org/dev"}));
}

// Members are initialised in declaration order, so the world must stay above the opener that is
// added to its engine.
class CrossPromo : public ::testing::Test {
protected:
    testkit::TestWorld world;
    RecordingOpener& opener = world.engine().AddModule<RecordingOpener>();
    CrossPromoBtnScript* script = nullptr;

    // Builds a panel and points script at it, replacing the pointer from an earlier call. The
    // panel is inactive while its fields are filled, so what the script does once active sees the
    // pages, the buttons and the online answer.
    void Make(bool online) {
        GameObject& panel = GameObject::Create("CrossPromo");
        panel.SetActive(false);
        script = &panel.AddComponent<CrossPromoBtnScript>();
        script->crossPromo = panel;
        script->pages = Pages();
        // Captured by value, because the script calls this after the parameter is gone.
        script->online = [online] { return online; };
        for (int i = 0; i < CrossPromoBtnScript::kButtons; ++i)
            script->crossPromoButtons[static_cast<std::size_t>(i)] =
                GameObject::Create("Game" + std::to_string(i), &panel.transform());
        panel.SetActive(true);
        world.Frame();
    }
    bool Shown(int button) const { return script->crossPromoButtons[static_cast<std::size_t>(button)]->activeSelf(); }
};

TEST_F(CrossPromo, OfflineThePanelIsHiddenWhileButtonsAreLeft) {
    Make(false);
    EXPECT_FALSE(script->gameObject().activeSelf());
}

// Button 1 goes first and is remembered in the store. A rebuilt panel starts without it, and using
// 0 and 2 then empties the panel and hides it.
TEST_F(CrossPromo, AUsedButtonGoesAloneAndThePanelGoesWithTheLast) {
    Make(true);
    script->MoreGamesBtn_Click(1);
    EXPECT_EQ(opener.opened, std::vector<std::string>{"https://store.example.org/dev"});
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(Shown(2));
    EXPECT_TRUE(script->gameObject().activeSelf());
    EXPECT_EQ(Prefs::GetInt(PrefKeys::CrossPromo(1)), 1);

    Destroy(script->gameObject());
    world.Frame();
    Make(true);  // the next visit remembers
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    script->PromoBtn_Click(0);
    EXPECT_EQ(opener.opened.back(), "https://store.example.org/g1");
    script->PromoBtn_Click(2);
    EXPECT_FALSE(script->gameObject().activeSelf());
    script->MoreGamesBtn_Click(7);  // a bad index is clamped, not read past the table
    EXPECT_EQ(Prefs::GetInt(PrefKeys::CrossPromo(2)), 1);
}

class Review : public ::testing::Test {
protected:
    testkit::TestWorld world;
    ads::AdsSdk& sdk = world.engine().AddModule<ads::AdsSdk>();
    ShowReviewManager& review = ShowReviewManager::Create();
    // The manager is also reachable through a static instance, so it is destroyed here, while the
    // world still exists to run a frame, and not left to the next test.
    void TearDown() override {
        Destroy(review.gameObject());
        world.Frame();
    }
};

// A failed request has to end in two ways: the rated flag is stored and busy() drops back to
// false.
TEST_F(Review, AFailedRequestMarksTheGameRatedSoItIsNeverAskedAgain) {
    sdk.simulation().reviewWorks = false;
    world.Frame();
    review.showReviewCard();
    EXPECT_EQ(Prefs::GetInt(PrefKeys::GameRated), 0) << "the answer comes on a later frame";
    world.Frames(2);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::GameRated), 1);
    EXPECT_EQ(world.engine().Log().CountContaining("review info error: PlayStoreNotFound"), 1);
    EXPECT_FALSE(review.busy());
}

TEST_F(Review, AShownCardLeavesTheGameUnratedAndASecondManagerGoes) {
    world.Frame();
    review.showReviewCard();
    world.Frames(3);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::GameRated), 0);
    EXPECT_EQ(world.engine().Log().CountContaining("launchFlowOperationRoutine"), 1);
    EXPECT_EQ(world.engine().Log().CountContaining("review launch error"), 0);
    EXPECT_FALSE(review.busy());

    // A Ref can be tested after its object is destroyed; a plain reference to the second manager
    // would dangle by then.
    const Ref<ShowReviewManager> second = ShowReviewManager::Create();
    world.Frame();
    EXPECT_EQ(ShowReviewManager::instance.get(), &review);
    EXPECT_FALSE(second);
}

}  // namespace
}  // namespace cabbie
