/*
 * Checks which advert calls the open world's canvas makes when its scene starts, pauses, resumes
 * and is left, and how the flags behind them change. RecordingAdverts registers itself as the
 * advert manager and lists the calls it gets; the tests compare that list by count or in exact
 * order. The steering state lives in GameManager's statics and a stored pref, so StartScene writes
 * all of it before it adds the canvas and runs a frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "game/level/GameManager.h"
#include "game/level/LevelAdverts.h"
#include "game/openworld/CanvasSelect.h"
#include "game/store/PrefKeys.h"
#include "tests/support/TestWorld.h"

namespace cabbie::openworld {
namespace {

// An advert manager that writes down what the open world asks of it.
class RecordingAdverts : public LevelAdverts {
public:
    std::vector<std::string> calls;
    bool throwing = false;

    RecordingAdverts() { Register(this); }
    ~RecordingAdverts() override { Unregister(this); }

    void SetRewardAdController(Ref<RewardAdController>) override {}
    bool ShowInterstitial() override { return Note("ShowInterstitial"); }
    void RequestInterstitial() override { Note("RequestInterstitial"); }
    void RewardedAdShowMultiple(int) override { Note("RewardedAdShowMultiple"); }
    void ShowBanner() override { Note("ShowBanner"); }
    void HideBanner() override { Note("HideBanner"); }
    void ShowBanner_2() override { Note("ShowBanner_2"); }
    void HideBanner_2() override { Note("HideBanner_2"); }

    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

private:
    // The call is listed before the throw, so a test can still count a call that failed.
    bool Note(const char* call) {
        calls.emplace_back(call);
        if (throwing) throw std::runtime_error("advert service failed");
        return true;
    }
};

class OpenWorldAdverts : public ::testing::Test {
protected:
    // Built before the recorder and destroyed after it, so the recorder registers and unregisters
    // while the world exists.
    testkit::TestWorld world;
    RecordingAdverts adverts;

    CanvasSelect& StartScene(bool firstStartOfRun, bool dueFromLastScene, bool advertLoaded) {
        // The flag is the inverse of the argument: false marks the first start of a run.
        GameManager::isLoadAd = !firstStartOfRun;
        GameManager::IntestrialShowAdBool = dueFromLastScene;
        Prefs::SetInt(PrefKeys::AdScreenShow, advertLoaded ? 1 : 0);
        auto& select = GameObject::Create("Canvas").AddComponent<CanvasSelect>();
        select.pausePanel = GameObject::Create("PausePanel");
        select.pausePanel->SetActive(false);
        world.Frame();
        return select;
    }
};

TEST_F(OpenWorldAdverts, AtStartTheWaitingInterstitialShowsOnlyOnTheFirstVisitOrWhenDue) {
    struct Case {
        bool first, due, loaded;
        int shown;
    };
    // A show needs a loaded advert and one of the two reasons. The third case has the advert but
    // no reason, the last two a reason but no advert, so these show nothing.
    for (const Case c : {Case{true, false, true, 1}, Case{false, true, true, 1}, Case{false, false, true, 0},
                         Case{true, false, false, 0}, Case{false, true, false, 0}}) {
        adverts.calls.clear();
        CanvasSelect& select = StartScene(c.first, c.due, c.loaded);
        const std::string where = std::to_string(c.first) + std::to_string(c.due) + std::to_string(c.loaded);
        EXPECT_EQ(adverts.Count("ShowInterstitial"), c.shown) << where;
        EXPECT_EQ(adverts.Count("HideBanner"), 1) << where;
        EXPECT_EQ(adverts.Count("HideBanner_2"), 1) << where;
        // A show uses up the loaded advert: the first case goes from 1 to 0, while the third shows
        // nothing and keeps its 1.
        EXPECT_EQ(Prefs::GetInt(PrefKeys::AdScreenShow), c.loaded && !c.shown) << where;
        EXPECT_FALSE(GameManager::IntestrialShowAdBool) << where;
        EXPECT_TRUE(GameManager::isLoadAd) << where;
        Destroy(select.gameObject());
        world.Frame();
    }
}

TEST_F(OpenWorldAdverts, PauseShowsBannersAndRequestsAnAdvertWhichResumeShows) {
    CanvasSelect& select = StartScene(false, false, false);
    adverts.calls.clear();
    select.PauseGame();
    EXPECT_EQ(adverts.calls, (std::vector<std::string>{"ShowBanner", "ShowBanner_2", "RequestInterstitial"}));

    // The requested advert has loaded by the time the player resumes.
    adverts.calls.clear();
    // The recorder's request loads nothing, so the test sets the pref that stands for a loaded
    // advert.
    Prefs::SetInt(PrefKeys::AdScreenShow, 1);
    select.Resume();
    EXPECT_EQ(adverts.calls, (std::vector<std::string>{"HideBanner", "HideBanner_2", "ShowInterstitial"}));
    EXPECT_EQ(Prefs::GetInt(PrefKeys::AdScreenShow), 0);
}

TEST_F(OpenWorldAdverts, LeavingHidesTheBannersAndLeavesAnInterstitialDue) {
    CanvasSelect& select = StartScene(false, false, false);
    select.PauseGame();
    adverts.calls.clear();
    select.GotoMenu();
    EXPECT_EQ(adverts.Count("HideBanner"), 1);
    EXPECT_EQ(adverts.Count("HideBanner_2"), 1);
    EXPECT_TRUE(GameManager::IntestrialShowAdBool);
}

TEST_F(OpenWorldAdverts, AFailingAdvertServiceDoesNotStopTheScene) {
    adverts.throwing = true;
    // With `throwing` set, the banner calls fail as well as the interstitial. Pausing calls the
    // banners before the request, so the request counted below proves that one failed call does
    // not skip the next.
    CanvasSelect& select = StartScene(true, false, true);
    EXPECT_EQ(adverts.Count("ShowInterstitial"), 1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::AdScreenShow), 0) << "the start carried on past the failed show";
    select.PauseGame();
    EXPECT_TRUE(select.pausePanel->activeSelf());
    EXPECT_EQ(adverts.Count("RequestInterstitial"), 1);
}

}  // namespace
}  // namespace cabbie::openworld
