#pragma once
// One taxi level played from the menu's hand-over to the payout: the real gameplay scene "Main"
// in the real city with its traffic, the autopilot at the wheel and on the buttons, a fresh
// progress store written as a player who reached the level would have it. Each frame is
// watched the way a player watches the screen: the call, the countdown, the hit icons, the
// revive offer, the failed panel and the payout.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "content/autopilot/LevelAutopilot.h"
#include "content/levels/MainScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "packages/traffic/TrafficCar.h"
#include "packages/traffic/TrafficManager.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "game/level/GameManager.h"
#include "game/level/PlayerManager.h"
#include "game/store/PlayerPrefManager.h"
#include "game/store/PrefKeys.h"
#include "tests/support/TestWorld.h"

namespace cabbie::scenarios {

// What a player who has just finished the levels before `level` has in the store: the level
// open in its mode, the tutorials of earlier levels seen, the licence taken after the first
// level. A first-time player (level 0) has nothing.
inline void StoreProgressAt(int level) {
    const bool job = level >= GameManager::kCareerLevels;
    PlayerPrefManager::SetMode(job ? 1 : 0);
    PlayerPrefManager::SetLevel(level);
    if (level == 0) return;
    Prefs::SetInt(PrefKeys::LevelDoneCareer, job ? PlayerPrefManager::kLastLevel : level);
    Prefs::SetInt(PrefKeys::LevelDoneJob, job ? level - GameManager::kCareerLevels : 0);
    Prefs::SetInt(PrefKeys::ControlsTutorial, 1);
    Prefs::SetInt(PrefKeys::MapTutorial, 1);
    Prefs::SetInt(PrefKeys::TimerTutorial, level > 5 ? 1 : 0);
    Prefs::SetInt(PrefKeys::DrivingTest, 1);
    Prefs::SetInt(PrefKeys::HandTutorial, 3);
}

// The time limits of the timed Career levels, in seconds; every other level is untimed.
inline std::optional<float> CountdownOf(int level) {
    if (level == 5) return 800.0f;
    if (level == 6) return 700.0f;
    if (level == 7) return 610.0f;
    if (level == 8) return 650.0f;
    if (level >= 9 && level <= 19) return 700.0f;
    return std::nullopt;
}

inline int NumberIn(const Ref<Text>& label) {
    if (!label || label->text.empty()) return 0;
    try {
        return std::stoi(label->text);
    } catch (...) {
        return 0;
    }
}

// Something a player sees happen in a level, at the game time it was first on screen.
struct LevelEvent {
    double at = 0.0;   // s of game time
    std::string what;  // "started", "call", "PickPoint Pick1", "coins 20", "hits left 9", "complete"
};

// What was seen while a level was played.
struct LevelRecord {
    int level = 0;
    std::optional<float> limit;       // the countdown's start, on timed levels
    double acceptedAt = -1.0;         // game time the call was taken
    double completedAt = -1.0;        // game time the final drop completed the level
    float countdownLeft = 0.0f;       // the countdown when the level was completed
    int fewestHitsLeft = GameManager::kHitsAllowed;
    int coinsPicked = 0;              // the coins counter at its highest during the drive
    bool reviveOffered = false, failedShown = false, payoutCounted = false;
    bool stoppedInTime = false;       // the game time ran out before the level did
    double loadedAt = 0.0;            // game time the level's scene was in place
    std::vector<LevelEvent> events;   // in the order they were seen
    Vector3 finalPosition{0.0f};      // the taxi when the level was completed
    Quaternion finalRotation{1.0f, 0.0f, 0.0f, 0.0f};

    double secondsUsed() const { return completedAt >= 0.0 && acceptedAt >= 0.0 ? completedAt - acceptedAt : -1.0; }
    int hits() const { return GameManager::kHitsAllowed - fewestHitsLeft; }
};

class LevelScenario {
public:
    static constexpr double kFrame = 1.0 / 30.0;

    // `frame`: the real time each frame stands for (s), as a machine of that frame rate runs;
    // `logicFrameLimit`: the engine's, as the game sets it (0: each frame plays in one go).
    explicit LevelScenario(std::uint64_t seed = 7, double frame = kFrame, double logicFrameLimit = 0.0)
        : world_(seed, logicFrameLimit), frame_(frame) {
        SceneSystem& scenes = world_.engine().Scenes();
        // The autopilot at the wheel, in the full traffic a player meets.
        levels::RegisterLevelScenes(scenes, {.autoplay = true});
        // The menu is another part of the game; where it is not built in, an empty scene of
        // its name and index stands in, so leaving a level has somewhere to go.
        if (!scenes.Definition("MainMenu"))
            scenes.Register({"MainMenu", 1, {[] { GameObject::Create("MenuStandIn"); }}});
    }

    testkit::TestWorld& world() { return world_; }
    UiModule& ui() { return ui_; }
    GameManager* level() const { return GameManager::Instance.get(); }
    double now() { return world_.engine().GetClock().time; }

    // Loads "Main" for `level` as the menu does after writing the store.
    void Start(int level) {
        record_ = LevelRecord{};
        lastStop_ = nullptr;
        started_ = false;
        lastCoins_ = 0;
        lastHitsLeft_ = GameManager::kHitsAllowed;
        record_.level = level;
        record_.limit = CountdownOf(level);
        SceneManager::LoadScene(levels::kMainScene);
        world_.Frame(frame_);
        record_.loadedAt = now();
    }

    // Plays until the payout has been counted into "Cash", the level has failed, or
    // `gameSeconds` have passed.
    const LevelRecord& Play(double gameSeconds) {
        const double until = now() + gameSeconds;
        const bool trace = std::getenv("CABBIE_SCENARIO_TRACE") != nullptr;
        double nextTrace = now();
        while (now() < until) {
            world_.Frame(frame_);
            if (Watch()) return record_;
            if (trace && now() >= nextTrace) {
                std::fprintf(stderr, "[trace] %s\n", Describe().c_str());
                nextTrace += 10.0;
            }
        }
        record_.stoppedInTime = true;
        return record_;
    }

    const LevelRecord& record() const { return record_; }

    // Where the level stands, for a failure message or the trace.
    std::string Describe() {
        GameManager* gm = level();
        if (!gm) return "no level";
        char line[400];
        const GameObject* taxi = gm->PlayerCar.get();
        const Vector3 at = taxi ? taxi->transform().position() : Vector3(0.0f);
        const LevelAutopilot* pilot = FindObjectOfType<LevelAutopilot>();
        const AutopilotDriver* driver = pilot ? pilot->driver() : nullptr;
        const GameObject* stop = pilot ? pilot->currentStop() : nullptr;
        const Vector3 stopAt = stop ? stop->transform().position() : Vector3(0.0f);
        std::snprintf(line, sizeof line,
                      "t=%.0f started=%d call=%d controls=%d taxi=(%.0f,%.1f,%.0f) %.0f km/h stop=%s(%.0f,%.0f) "
                      "left=%.0f m gap=%.1f target=%.0f obstacle=%.0f hits=%d countdown=%.0f",
                      now(), GameManager::gameStarted, GameManager::isCallPicked, GameManager::isControls, at.x, at.y,
                      at.z, driver ? driver->car().speed() : 0.0f, stop ? stop->name().c_str() : "-", stopAt.x,
                      stopAt.z, driver ? driver->remaining() : 0.0f, driver ? driver->lineGap() : 0.0f,
                      driver ? driver->targetSpeed() : 0.0f, driver ? driver->obstacleDistance().value_or(-1.0f) : -1.0f,
                      GameManager::kHitsAllowed - GameManager::collisionCounter, gm->levelTimer().gamePlayTimer);
        std::string out = line;
        // The bodies close round the taxi: what it waits behind when it stands.
        if (taxi)
            for (Rigidbody* body : Engine::Current().FindObjectsOfType<Rigidbody>()) {
                const GameObject& g = body->gameObject();
                const float d = math::Distance(g.transform().position(), at);
                if (&g == taxi || d > 12.0f) continue;
                std::snprintf(line, sizeof line, " | %s[%s] %.1f m at (%.1f,%.1f)", g.name().c_str(), g.tag().c_str(), d,
                              g.transform().position().x, g.transform().position().z);
                out += line;
                const auto* car = g.GetComponent<traffic::TrafficCar>();
                const auto* cars = FindObjectOfType<traffic::TrafficManager>();
                if (!car || !cars || !cars->Path(car->poolIndex) || cars->Path(car->poolIndex)->empty()) continue;
                const traffic::LanePath& path = *cars->Path(car->poolIndex);
                const roads::RoadGraph& roads = *cars->graph();
                std::snprintf(line, sizeof line, " %.1f m/s, ahead %.0f m, leg %d->%d%s%s", cars->Speed(car->poolIndex),
                              path.Ahead(), path.current().from, path.current().to,
                              roads.IsEnabled(path.current().to) ? "" : " (closed)",
                              path.current().crossesJunction ? " junction" : "");
                out += line;
                for (const auto& leg : path.legs())
                    if (!roads.IsEnabled(leg.to)) out += " closed " + std::to_string(leg.to);
                // What the car sees in front of it.
                const Transform& t = g.transform();
                RaycastHit hit;
                if (PhysicsWorld::Current().Raycast(t.position() + t.up() * 0.7f, t.forward(), hit, 40.0f, kAllLayers, false,
                                                    body)) {
                    const GameObject* seen = hit.rigidbody ? &hit.rigidbody->gameObject() : nullptr;
                    std::snprintf(line, sizeof line, " sees %s[%s] %.1f m", seen ? seen->name().c_str() : "static",
                                  seen ? seen->tag().c_str() : "", hit.distance);
                    out += line;
                }
            }
        // The queue in front of the taxi, car by car, to the one that holds it up.
        if (taxi) {
            const GameObject* at = taxi;
            for (int link = 0; link < 40 && at; ++link) {
                const Transform& t = at->transform();
                const Rigidbody* own = at->GetComponent<Rigidbody>();
                RaycastHit hit;
                const GameObject* next = nullptr;
                if (PhysicsWorld::Current().Raycast(t.position() + t.up() * 0.7f, t.forward(), hit, 30.0f, kAllLayers, false, own))
                    next = hit.rigidbody ? &hit.rigidbody->gameObject() : nullptr;
                if (!next || next == at) {
                    const auto* car = at->GetComponent<traffic::TrafficCar>();
                    const auto* cars = FindObjectOfType<traffic::TrafficManager>();
                    std::snprintf(line, sizeof line, " || queue of %d, head %s at (%.1f,%.1f) %s%s %.1f m", link,
                                  at->name().c_str(), t.position().x, t.position().z, hit.collider ? "faces " : "sees nothing",
                                  hit.collider ? hit.collider->gameObject().name().c_str() : "", hit.collider ? hit.distance : 0.0f);
                    out += line;
                    if (car && cars && cars->Path(car->poolIndex) && !cars->Path(car->poolIndex)->empty()) {
                        const auto& path = *cars->Path(car->poolIndex);
                        std::snprintf(line, sizeof line, " %.1f m/s leg %d->%d%s ahead %.0f", cars->Speed(car->poolIndex),
                                      path.current().from, path.current().to, path.current().crossesJunction ? " junction" : "",
                                      path.Ahead());
                        out += line;
                    }
                    break;
                }
                at = next;
            }
        }
        return out;
    }

    // Runs frames until `done` holds or `gameSeconds` pass; true when it held.
    template <class F>
    bool RunUntil(F&& done, double gameSeconds) {
        for (double t = 0.0; t < gameSeconds; t += frame_) {
            if (done()) return true;
            world_.Frame(frame_);
        }
        return done();
    }

    static bool Shown(const Ref<GameObject>& g) { return g && g->activeInHierarchy(); }

private:
    void Saw(std::string what) { record_.events.push_back({now(), std::move(what)}); }

    // One frame's look at the level; true once the level is over for good.
    bool Watch() {
        GameManager* gm = level();
        if (!gm) return false;
        if (GameManager::gameStarted && !started_) Saw("started");
        started_ = started_ || GameManager::gameStarted;
        if (record_.acceptedAt < 0.0 && GameManager::isCallPicked) {
            record_.acceptedAt = now();
            Saw("call");
        }
        // The stop the taxi last reached: a pick point, a drop point or the final drop.
        const PlayerManager* taxi = gm->PlayerCar ? gm->PlayerCar->GetComponent<PlayerManager>() : nullptr;
        if (const GameObject* stop = taxi ? taxi->stopTemp.get() : nullptr; stop && stop != lastStop_) {
            lastStop_ = stop;
            Saw(stop->tag() + " " + stop->name());
        }
        if (taxi && taxi->coinsCounter != lastCoins_) {
            lastCoins_ = taxi->coinsCounter;
            Saw("coins " + std::to_string(lastCoins_));
        }
        if (GameManager::collisionCounter != lastHitsLeft_) {
            lastHitsLeft_ = GameManager::collisionCounter;
            Saw("hits left " + std::to_string(lastHitsLeft_));
        }
        // The failure shows its panel in the same update that ends the level.
        if (Shown(gm->resultPanels().revivalPanel)) record_.reviveOffered = true;
        if (Shown(gm->resultPanels().levelFailedPanel)) record_.failedShown = true;
        if (record_.completedAt < 0.0 && gm->levelEnded() && !record_.failedShown && !record_.reviveOffered) {
            record_.completedAt = now();
            record_.countdownLeft = gm->levelTimer().gamePlayTimer;
            if (const GameObject* car = gm->PlayerCar.get()) {
                record_.finalPosition = car->transform().position();
                record_.finalRotation = car->transform().rotation();
            }
            Saw("complete");
        }
        if (record_.completedAt < 0.0) record_.coinsPicked = std::max(record_.coinsPicked, NumberIn(gm->payout().coinsText));
        record_.fewestHitsLeft = std::min(record_.fewestHitsLeft, GameManager::collisionCounter);
        // The counted total is shown once the payout has gone into "Cash".
        record_.payoutCounted = Shown(gm->resultPanels().levelCompletePanel) && Shown(gm->payout().totalCoinsEffect->gameObject());
        return record_.payoutCounted || record_.failedShown || record_.reviveOffered;
    }

    testkit::TestWorld world_;
    double frame_;
    UiModule& ui_ = world_.engine().EnsureModule<UiModule>();
    LevelRecord record_;
    const GameObject* lastStop_ = nullptr;  // identity only, never read through
    bool started_ = false;
    int lastCoins_ = 0, lastHitsLeft_ = GameManager::kHitsAllowed;
};

}  // namespace cabbie::scenarios
