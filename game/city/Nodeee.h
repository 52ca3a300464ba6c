#pragma once
// One node of a traffic route, linked to the nodes before and after it. The traffic brain and
// the route controller read its links and modes; at the start of the scene it checks its links.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/city/DebugDrawList.h"
#include "game/city/TrafficMode.h"

namespace cabbie {

class Nodeee : public Component {
public:
    Ref<Transform> previousNode;
    Ref<Transform> nextNode;
    float widthDistance = 5.0f;  // m, half the width of the road at this node
    Vector4 nodeColor = debugcolor::kGreen;
    TrafficMode trafficMode = TrafficMode::Go;
    std::string nodeState;  // "NextPoint" or "PreviousPoint" once checked; empty when unlinked
    std::string mode = "OneWay";
    std::string parentPath;
    bool firistNode = false;
    bool lastNode = false;
    bool trafficNode = false;

    void Start() override;

    // Width rays, the node sphere and, on traffic nodes, the traffic-mode sphere. Turns the
    // node to face its next node, as the route editor always shows it.
    void DrawGizmos(DebugDrawList& out);

private:
    std::string MissingLinkMessage(const char* link) const;
};

}  // namespace cabbie
