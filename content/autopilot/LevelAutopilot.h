#pragma once
// Plays a taxi level as a player would, through the same buttons and the same driving input:
// answers the call, presses Ok on a tutorial panel, finds the stop that is shown (a pick point
// first, else a drop point), routes there on the road graph and drives into its volume,
// stands still while the level holds the controls (boarding, leaving), and stops when the
// level is over. On a course (a stunt run) it follows the course's own line instead of the
// road graph.
#include <memory>
#include <optional>

#include "content/autopilot/AutopilotDriver.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "packages/roads/RoadGraph.h"

namespace cabbie {

class PlayableLevel;

class LevelAutopilot final : public Component {
public:
    // The city's road graph; it outlives the level scene (it belongs to the city plan).
    const roads::RoadGraph* graph = nullptr;
    // The taxi to drive; when empty, the level's own taxi.
    Ref<GameObject> taxi;
    AutopilotTuning tuning;

    // Drive this line from the start to its end instead of routing to each stop, with this
    // tuning (a course's line and the way it wants to be driven).
    void DriveCourse(DrivingLine line, const AutopilotTuning& courseTuning);

    const AutopilotDriver* driver() const { return driver_.get(); }
    GameObject* currentStop() const { return stop_.get(); }
    bool finished() const { return finished_; }
    int callsAccepted() const { return callsAccepted_; }
    int tutorialsClosed() const { return tutorialsClosed_; }

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void AnswerCall(PlayableLevel& level);
    void OpenRewards(PlayableLevel& level);
    void CloseTutorials();
    bool TakeTaxi(PlayableLevel& level);
    GameObject* ShownStop() const;
    void PlanTo(GameObject& stop);
    void Release();

    Ref<VehicleController> vehicle_;
    std::unique_ptr<AutopilotDriver> driver_;
    Ref<GameObject> stop_;
    std::optional<DrivingLine> course_;
    bool courseFollowed_ = false;
    bool chestTapped_ = false, rankCollected_ = false;
    unsigned graphChanges_ = 0;
    bool callShown_ = false;
    bool mapTutorialShown_ = false, timerTutorialShown_ = false;
    bool finished_ = false;
    int callsAccepted_ = 0, tutorialsClosed_ = 0;
};

}  // namespace cabbie
