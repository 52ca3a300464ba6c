#include "content/autopilot/LevelAutopilot.h"

#include "engine/ui/Button.h"
#include "game/rewards/MysteryBoxManager.h"

#include <array>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/level/PlayableLevel.h"
#include "engine/core/Engine.h"
#include "game/level/ControlsManager.h"
#include "game/level/TutorialManager.h"

namespace cabbie {
namespace {

// As the level shows a panel: switched on, whatever its canvas is doing.
bool Shown(const Ref<GameObject>& g) { return g && g->activeSelf(); }

// The stop's volume as a box in the world, from its trigger when it has one.
Bounds VolumeOf(const GameObject& stop) {
    const Transform& t = stop.transform();
    if (const auto* box = stop.GetComponent<BoxCollider>())
        return Bounds{t.TransformPoint(box->center()), glm::abs(box->size() * t.lossyScale()) * 0.5f};
    return Bounds{t.position(), Vector3(2.0f, 1.0f, 2.0f)};
}

}  // namespace

void LevelAutopilot::Update() {
    PlayableLevel* level = PlayableLevel::Current();
    if (!level || finished_) return;
    if (level->Over()) {
        if (driver_) driver_->SetHold(true);
        OpenRewards(*level);
        return;
    }
    AnswerCall(*level);
    CloseTutorials();
    if (!TakeTaxi(*level)) return;

    // Boarding, leaving and the cut-scenes hold the controls; so does a call not yet taken.
    const bool held = level->ControlsHeld();
    driver_->SetHold(held);
    if (course_) {
        if (!courseFollowed_) driver_->Follow(*course_);
        courseFollowed_ = true;
        return;
    }
    if (held) return;

    GameObject* stop = ShownStop();
    if (!stop) {
        driver_->Clear();
        stop_ = Ref<GameObject>();
        return;
    }
    const bool graphChanged = graph && graph->changeCount() != graphChanges_;
    if (stop != stop_.get() || graphChanged || driver_->lost()) PlanTo(*stop);
}

void LevelAutopilot::DriveCourse(DrivingLine line, const AutopilotTuning& courseTuning) {
    Release();  // the next frame takes the taxi again with the course's tuning
    tuning = courseTuning;
    course_ = std::move(line);
    courseFollowed_ = false;
}

// After the drive, what a player taps on the result screens: the chest of the box screen and
// the collect button of the rank-up panel. Both move the payout on; nothing else is pressed.
void LevelAutopilot::OpenRewards(PlayableLevel& level) {
    MysteryBoxManager* boxes = level.BoxScreen();
    if (!boxes) {
        finished_ = true;
        return;
    }
    if (MysteryBoxManager::isMysteryBox && Shown(boxes->rewardBoxPanel) && !chestTapped_) {
        boxes->GetRewardFromBox();
        chestTapped_ = true;
    }
    if (level.RankUpShown() && !rankCollected_) {
        boxes->CollectCoinsRank();
        rankCollected_ = true;
    }
    finished_ = level.ResultShown();
}

void LevelAutopilot::AnswerCall(PlayableLevel& level) {
    const bool ringing = level.CallRinging();
    // One press per ring, as a player taps the accept button once.
    if (ringing && !callShown_) {
        level.AcceptCall();
        ++callsAccepted_;
    }
    callShown_ = ringing;
}

void LevelAutopilot::CloseTutorials() {
    // The controls choice of a first start: keeps the scheme it shows, as a player taps "Let's go".
    if (ControlsManager* controls = FindObjectOfType<ControlsManager>(); controls && Shown(controls->controlsPanel))
        for (Button* b : controls->controlsPanel->GetComponentsInChildren<Button>())
            if (b->gameObject().name() == "DoneButton" && b->interactable()) b->Press();
    TutorialManager* tutorials = TutorialManager::instance.get();
    if (!tutorials) return;
    for (auto [panel, seen] : {std::pair{&tutorials->tutorialPanelForMap, &mapTutorialShown_},
                               std::pair{&tutorials->tutorialPanelForTimer, &timerTutorialShown_}}) {
        const bool up = Shown(*panel);
        // Ok once when the panel comes up, and again if it froze the game after all.
        if (up && (!*seen || Time::timeScale() == 0.0f)) {
            // The panel's own button when it has one (it also closes the panel), as a player taps.
            Button* ok = nullptr;
            for (Button* b : (*panel)->GetComponentsInChildren<Button>())
                if (b->interactable()) ok = ok ? ok : b;
            if (ok)
                ok->Press();
            else
                tutorials->Ok();
            ++tutorialsClosed_;
        }
        *seen = up;
    }
}

bool LevelAutopilot::TakeTaxi(PlayableLevel& level) {
    if (driver_ && vehicle_) return true;
    GameObject* car = taxi.get();
    if (!car) car = level.Taxi();
    if (!car) return false;
    VehicleController* controller = car->GetComponent<VehicleController>();
    if (!controller) return false;
    vehicle_ = *controller;
    driver_ = std::make_unique<AutopilotDriver>(*controller, tuning);
    controller->SetInputSource(driver_.get());
    stop_ = Ref<GameObject>();
    return true;
}

GameObject* LevelAutopilot::ShownStop() const {
    const Vector3 from = vehicle_->transform().position();
    for (const char* tag : {"PickPoint", "DropPoint", "DropPoint2", "DropPoint3"}) {
        GameObject* best = nullptr;
        float bestDistance = 0.0f;
        for (GameObject* g : GameObject::FindGameObjectsWithTag(tag)) {
            if (!g->activeInHierarchy()) continue;
            const float d = math::Distance(g->transform().position(), from);
            if (!best || d < bestDistance) {
                best = g;
                bestDistance = d;
            }
        }
        if (best) return best;
    }
    return nullptr;
}

void LevelAutopilot::PlanTo(GameObject& stop) {
    stop_ = stop;
    const Vector3 at = stop.transform().position();
    const Transform& car = vehicle_->transform();
    std::vector<Vector3> line;
    if (graph) {
        graphChanges_ = graph->changeCount();
        // Start on a lane that runs the way the taxi faces, so it never begins with a U-turn.
        const auto start = LaneStartAt(*graph, car.position(), car.forward());
        const auto goal = graph->Nearest(at);
        if (start && goal)
            if (auto route = graph->FindRoute(*start, *goal)) {
                const std::array<Vector3, 1> stopCentre{at};
                driver_->Follow(DrivingLine::FromRoute(*route, *graph, stopCentre, tuning.speeds));
                driver_->SetTargetVolume(VolumeOf(stop));
                return;
            }
    }
    // No road to follow: straight at the stop, as a player in an open car park would.
    const std::array<Vector3, 2> direct{car.position(), at};
    const std::array<float, 1> limit{30.0f};
    driver_->Follow(DrivingLine(direct, limit, tuning.speeds));
    driver_->SetTargetVolume(VolumeOf(stop));
}

void LevelAutopilot::Release() {
    if (VehicleController* controller = vehicle_.get()) controller->SetInputSource(nullptr);
    vehicle_ = Ref<VehicleController>();
    driver_.reset();
}

void LevelAutopilot::OnDisable() { Release(); }
void LevelAutopilot::OnDestroy() { Release(); }

}  // namespace cabbie
