/*
 * Keeps a route from the taxi to the destination current by testing it each frame and searching
 * again only when the test fails. Update asks Stale, which compares the present state with what
 * Recalculate recorded at its last run: target, goal position, graph change count and taxi
 * position. While a route stands, Update also stores the nearest segment in progress_, from which
 * routeLine cuts the part still ahead.
 */
#include "packages/minimap/MiniMapRoute.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace cabbie::minimap {
namespace {

// The one registered instance. A Ref reads null once its component is destroyed, so a
// finished scene (or test) never leaves a dangling instance behind.
Ref<MiniMapRoute>& Registered() {
    static Ref<MiniMapRoute> registered;
    return registered;
}

// Distance on the ground plane from p to the segment a-b, ignoring height. For p at x 3, z 4 and a
// segment from the origin to z 10, t is 40 / 100 = 0.4 and the result 3. A zero-length segment
// gives the distance to a.
float DistanceXz(Vector3 p, Vector3 a, Vector3 b) {
    const Vector2 q{p.x, p.z}, u{a.x, a.z}, v{b.x, b.z};
    const Vector2 ab = v - u;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0.0f ? std::clamp(glm::dot(q - u, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(q - (u + ab * t));
}

}  // namespace

MiniMapRoute* MiniMapRoute::instance() { return Registered().get(); }

void MiniMapRoute::Awake() {
    if (!Registered()) Registered() = Ref<MiniMapRoute>(*this);
}

void MiniMapRoute::OnDestroy() {
    // A second instance that was never registered must not clear the entry of the first.
    if (Registered().get() == this) Registered() = nullptr;
}

void MiniMapRoute::SetRoadNetwork(std::shared_ptr<roads::RoadGraph> graph) {
    graph_ = std::move(graph);
    // The old route's waypoint ids belong to the previous graph. Clearing routedTo_ makes Stale
    // report true, so Update searches the new graph while a route is being shown.
    route_.reset();
    routedTo_ = nullptr;
}

void MiniMapRoute::ShowRouteTo(Transform& destination) {
    destinationPoint = Ref<Transform>(destination);
    isCurrentlyShowingRoute = true;
    lineHidden_ = false;
    Recalculate();
}

void MiniMapRoute::StopRouteCalculation(bool hideRoutes) {
    isCurrentlyShowingRoute = false;
    if (hideRoutes) {
        route_.reset();
        routedTo_ = nullptr;
    }
}

void MiniMapRoute::DisableWaypoint(roads::WaypointId id) {
    if (!graph_) return;
    graph_->SetEnabled(id, false);
    if (route_ && std::find(route_->waypoints.begin(), route_->waypoints.end(), id) != route_->waypoints.end())
        Recalculate();
}

// A route already found stays, even if the reopened road is shorter; with no route, a moved change
// count makes Stale ask for a new search.
void MiniMapRoute::EnableWaypoint(roads::WaypointId id) {
    if (graph_) graph_->SetEnabled(id, true);
}

std::span<const Vector3> MiniMapRoute::routeLine() const {
    if (!route_ || route_->polyline.empty()) return {};
    // The empty check above must come first, or size() - 1 would wrap around.
    const std::size_t from = std::min(progress_, route_->polyline.size() - 1);
    return std::span<const Vector3>(route_->polyline).subspan(from);
}

Transform* MiniMapRoute::Taxi() {
    if (!taxi_)
        if (GameObject* player = GameObject::FindWithTag("Player")) taxi_ = Ref<Transform>(player->transform());
    return taxi_.get();
}

// Needs route_ to hold a value. An empty line yields 1e30, which counts as off the route; on a tie
// the earlier segment wins.
float MiniMapRoute::DistanceToRoute(Vector3 p, std::size_t* nearestSegment) const {
    const auto& line = route_->polyline;
    float best = line.empty() ? 1e30f : math::Distance(p, line.front());
    std::size_t at = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const float d = DistanceXz(p, line[i], line[i + 1]);
        if (d < best) best = d, at = i;
    }
    if (nearestSegment) *nearestSegment = at;
    return best;
}

bool MiniMapRoute::Stale(const Transform& taxi, const Transform& destination) const {
    if (routedTo_ != &destination) return true;
    if (math::Distance(destination.position(), routedGoal_) > kDestinationMoved) return true;
    if (!route_)  // no way there: try again once the taxi has moved on or a road reopened
        return graph_->changeCount() != routedChanges_ ||
               math::Distance(taxi.position(), failedFrom_) > kOffRouteDistance;
    // The waypoints are walked only after the graph has changed, which keeps the usual frame
    // cheap.
    if (graph_->changeCount() != routedChanges_)
        for (roads::WaypointId id : route_->waypoints)
            if (!graph_->IsEnabled(id)) return true;
    return DistanceToRoute(taxi.position(), nullptr) > kOffRouteDistance;
}

void MiniMapRoute::Recalculate() {
    route_.reset();
    progress_ = 0;
    Transform* taxi = Taxi();
    Transform* destination = destinationPoint.get();
    routedTo_ = destination;
    if (!graph_ || !taxi || !destination) return;
    // Recorded before the lookups below can fail, so that Stale holds off a retry until the taxi,
    // the goal or the graph has changed, instead of searching every frame.
    routedGoal_ = destination->position();
    routedChanges_ = graph_->changeCount();
    failedFrom_ = taxi->position();
    const Vector3 heading = taxi->rotation() * math::kForward;
    const auto start = graph_->NearestAligned(taxi->position(), heading, kStartSearchRadius);
    const auto goal = graph_->Nearest(routedGoal_);
    if (!start || !goal) return;
    ++searches_;
    route_ = graph_->FindRoute(*start, *goal);
}

void MiniMapRoute::Update() {
    if (!Registered()) Registered() = Ref<MiniMapRoute>(*this);  // the registered one is gone
    if (!isCurrentlyShowingRoute || !graph_) return;
    Transform* taxi = Taxi();
    Transform* destination = destinationPoint.get();
    if (!taxi || !destination) {
        route_.reset();
        routedTo_ = nullptr;
        return;
    }
    // This also holds after SetRoadNetwork or a lost target, since both clear routedTo_.
    if (routedTo_ != destination) lineHidden_ = false;  // a new destination is drawn again
    if (Stale(*taxi, *destination)) Recalculate();
    if (route_) {
        DistanceToRoute(taxi->position(), &progress_);
        routedChanges_ = graph_->changeCount();  // the route checked out against this state
    }
}

}  // namespace cabbie::minimap
