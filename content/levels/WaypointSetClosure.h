#pragma once
// One of the city's level waypoint sets as a scene object: while it is shown its waypoints are
// shut on the level's road network (traffic, minimap and autopilot share it), and opened again
// when it is hidden.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "packages/roads/RoadGraph.h"

namespace cabbie::levels {

class WaypointSetClosure : public Component {
public:
    std::shared_ptr<roads::RoadGraph> graph;
    std::vector<roads::WaypointId> closed;

protected:
    void OnEnable() override { Shut(true); }
    void OnDisable() override { Shut(false); }

private:
    void Shut(bool shut) {
        if (!graph) return;
        for (const roads::WaypointId id : closed)
            if (graph->Contains(id)) graph->SetEnabled(id, !shut);
    }
};

}  // namespace cabbie::levels
