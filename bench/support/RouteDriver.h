#pragma once
// A stand-in for the player's taxi in the traffic benchmarks: an object tagged "Player" that
// follows a route across the city's road graph at a steady speed, so the traffic that rings
// the player keeps moving with it, and starts over at the route's end.
#include <cstddef>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "packages/roads/RoadGraph.h"

namespace cabbie::benchkit {

class RouteDriver {
public:
    // From the graph's first waypoint to the one halfway through its numbering.
    explicit RouteDriver(const roads::RoadGraph& graph, float speedKmh = 50.0f) : speed_(speedKmh / 3.6f) {
        const auto route = graph.FindRoute(graph.waypoint(0).position, graph.waypoint(graph.size() / 2).position);
        line_ = route ? route->polyline : std::vector<Vector3>{Vector3(0.0f)};
        player_ = &GameObject::Create("Taxi");
        player_->setTag("Player");
        player_->transform().setPosition(line_.front());
    }

    // Moves on by `dt` seconds of driving.
    void Drive(double dt) {
        Vector3 at = player_->transform().position();
        float left = speed_ * static_cast<float>(dt);
        while (left > 0.0f && along_ + 1 < line_.size()) {
            const float d = math::Distance(at, line_[along_ + 1]);
            if (d > left) {
                at += (line_[along_ + 1] - at) * (left / d);
                break;
            }
            left -= d;
            at = line_[++along_];
        }
        if (along_ + 1 >= line_.size()) along_ = 0, at = line_.front();
        player_->transform().setPosition(at);
    }

private:
    float speed_;  // m/s
    std::vector<Vector3> line_;
    std::size_t along_ = 0;
    GameObject* player_ = nullptr;
};

}  // namespace cabbie::benchkit
