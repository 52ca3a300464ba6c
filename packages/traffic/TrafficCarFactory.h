#pragma once
// What content hands the traffic manager to dress its cars: the number of car kinds and a
// builder that puts a kind's model (sharing meshes between cars) under a car's root object.
#include <functional>

#include "engine/core/GameObject.h"

namespace cabbie::traffic {

// Outer measures of a built car: its collision box. The model faces +Z with its wheels on y = 0.
struct TrafficCarBody {
    float length = 4.4f;  // m
    float width = 1.8f;   // m
    float height = 1.5f;  // m
};

struct TrafficCarFactory {
    int kinds = 1;
    // Builds kind `kind` (0..kinds-1) under `root`; may be empty (no visuals, as in tests).
    std::function<TrafficCarBody(GameObject& root, int kind)> build;
};

}  // namespace cabbie::traffic
