#pragma once
// Marks a pooled traffic car: its slot in the pool (what a car taken from traffic is copied
// by) and its model kind. Hard knocks are passed to the manager.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie::traffic {

class TrafficManager;

enum class TrafficCarState { Pooled, Driving, Loose };

class TrafficCar final : public Component {
public:
    int poolIndex = -1;  // slot in the manager's pool, stable for the car's life
    int kind = 0;        // model kind given to the factory

    // The open world's name for the pool index (which drivable copy replaces a taken car).
    int vehiclePoolIndex() const { return poolIndex; }

    TrafficCarState state() const { return state_; }
    // Takes the car off the street and back into its pool (the open world's player took it).
    void ReturnToPool();

    void OnCollisionEnter(const Collision& collision) override;

private:
    friend class TrafficManager;
    Ref<TrafficManager> manager_;
    TrafficCarState state_ = TrafficCarState::Pooled;
};

}  // namespace cabbie::traffic
