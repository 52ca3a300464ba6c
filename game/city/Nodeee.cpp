/*
 * Checks a route node's links at the start of the scene and draws the node for the overlay.
 * Missing links are reported through the log; drawing tests the next link again and can turn the
 * node's transform.
 */
#include "game/city/Nodeee.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/city/WaysControl.h"

namespace cabbie {
namespace {

constexpr float kNodeSphereRadius = 3.0f;     // m
constexpr float kTrafficSphereRadius = 6.0f;  // m

Vector4 TrafficColor(TrafficMode mode) {
    switch (mode) {
        case TrafficMode::Go: return debugcolor::kGreen;
        case TrafficMode::Wait: return debugcolor::kYellow;
        case TrafficMode::Stop: return debugcolor::kRed;
    }
    return debugcolor::kGreen;
}

}  // namespace

std::string Nodeee::MissingLinkMessage(const char* link) const {
    const Transform* parent = transform().parent();
    const std::string parentName = parent ? parent->gameObject().name() : std::string();
    return std::string(link) + " is missing on : " + parentPath + " Node " + gameObject().name() +
           "  of Path  " + parentName;
}

// A missing previous link is only logged, but a missing next link ends the check with nodeState
// unchanged, since its value depends on whether the next object has a WaysControl.
void Nodeee::Start() {
    if (!previousNode) Debug::LogError(MissingLinkMessage("previousNode"));
    if (!nextNode) {
        Debug::LogError(MissingLinkMessage("NextNode"));
        return;
    }
    nodeState = nextNode->gameObject().GetComponent<WaysControl>() ? "NextPoint" : "PreviousPoint";
}

void Nodeee::DrawGizmos(DebugDrawList& out) {
    Transform& self = transform();
    if (nextNode) {
        const Vector3 ahead = nextNode->position();
        // Two nodes at one point give no direction to face. The turn comes before right() is read,
        // so the width lines lie across the new heading.
        if (ahead != self.position()) self.LookAt(ahead);
    }
    const Vector3 centre = self.position();
    const Vector3 across = self.right() * widthDistance;
    out.lines.push_back({centre, centre + across, nodeColor});
    out.lines.push_back({centre, centre - across, nodeColor});
    out.spheres.push_back({centre, kNodeSphereRadius, nodeColor});
    if (trafficNode) out.spheres.push_back({centre, kTrafficSphereRadius, TrafficColor(trafficMode)});
}

}  // namespace cabbie
