/*
 * Passes a car's knocks and its return to the pool on to its manager.
 */
#include "packages/traffic/TrafficCar.h"

#include "packages/traffic/TrafficManager.h"

namespace cabbie::traffic {

void TrafficCar::OnCollisionEnter(const Collision& collision) {
    // Once Loose, further knocks must not restart the car's looseSeconds.
    if (state_ != TrafficCarState::Driving) return;
    if (TrafficManager* manager = manager_.get()) manager->OnCarHit(*this, collision);
}

void TrafficCar::ReturnToPool() {
    if (TrafficManager* m = manager_.get()) m->ReturnToPool(poolIndex);
}

}  // namespace cabbie::traffic
