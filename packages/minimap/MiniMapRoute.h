#pragma once
// The minimap's route: while it is showing a route it keeps a route along the road graph
// from the taxi to `destinationPoint`, finds a new one when the taxi strays more than two
// lanes from it, when the destination moves or when a waypoint on it is disabled, and hands
// the remaining line to the minimap for drawing. One instance per scene is registered for
// the game's stops and level scripts to reach.
#include <memory>
#include <optional>
#include <span>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "packages/roads/RoadGraph.h"

namespace cabbie::minimap {

class MiniMapRoute : public Component {
public:
    static constexpr float kOffRouteDistance = 7.0f;   // m, about two lanes
    static constexpr float kDestinationMoved = 10.0f;  // m, a goal moved this far is routed anew
    static constexpr float kStartSearchRadius = 25.0f; // m, for a lane going the taxi's way

    // The registered minimap route instance: the first one woken; when it is destroyed, the
    // next live one takes over on its next frame. Null when there is none.
    static MiniMapRoute* instance();

    // The route is drawn (and kept up to date) only while this is set.
    bool isCurrentlyShowingRoute = false;
    // Where the route leads.
    Ref<Transform> destinationPoint;

    // The network routes are found on; shared with traffic so a disabled waypoint is closed
    // to both.
    void SetRoadNetwork(std::shared_ptr<roads::RoadGraph> graph);
    const std::shared_ptr<roads::RoadGraph>& roadNetwork() const { return graph_; }
    // The car the route starts from; without one the object tagged "Player" is used.
    void SetTaxi(Transform& taxi) { taxi_ = Ref<Transform>(taxi); }

    // Shows a route to `destination` and finds it at once.
    void ShowRouteTo(Transform& destination);
    // Stops finding routes to the destination; with `hideRoutes` the current one is dropped.
    void StopRouteCalculation(bool hideRoutes);
    // Hides the drawn line but keeps routing; showing a route again brings it back.
    void HideRouteLine() { lineHidden_ = true; }
    bool routeLineVisible() const { return isCurrentlyShowingRoute && !lineHidden_ && route_.has_value(); }

    // Closes or reopens a waypoint of the network by its number; the route avoids it at once.
    void DisableWaypoint(roads::WaypointId id);
    void EnableWaypoint(roads::WaypointId id);

    const std::optional<roads::Route>& route() const { return route_; }
    // The part of the route still ahead of the taxi, for drawing; valid until the next frame.
    std::span<const Vector3> routeLine() const;
    // Route searches run so far (found or not), to show when the route is found again.
    int searches() const { return searches_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Transform* Taxi();
    void Recalculate();
    bool Stale(const Transform& taxi, const Transform& destination) const;
    float DistanceToRoute(Vector3 p, std::size_t* nearestSegment) const;

    std::shared_ptr<roads::RoadGraph> graph_;
    Ref<Transform> taxi_;
    std::optional<roads::Route> route_;
    const Transform* routedTo_ = nullptr;
    Vector3 routedGoal_{0.0f};
    Vector3 failedFrom_{0.0f};  // taxi position of the last search
    unsigned routedChanges_ = 0;
    std::size_t progress_ = 0;  // route line segment nearest the taxi
    bool lineHidden_ = false;
    int searches_ = 0;
};

}  // namespace cabbie::minimap
