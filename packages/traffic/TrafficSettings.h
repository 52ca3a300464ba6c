#pragma once
// How much traffic the city has and how its drivers behave: plain data, read once when the
// manager builds its pool.
#include "engine/physics/PhysicsTypes.h"

namespace cabbie::traffic {

struct TrafficSettings {
    int poolSize = 60;             // cars, the traffic kept around the player
    int lowMemoryPoolSize = 24;    // cars, on devices with little memory
    bool lowMemory = false;        // use lowMemoryPoolSize
    float spawnMinDistance = 80.0f;    // m, nearest a car appears to the player
    float spawnMaxDistance = 300.0f;   // m, farthest a car appears
    float despawnDistance = 400.0f;    // m, a car this far from the player goes back to the pool
    float closeViewDistance = 160.0f;  // m, no car appears this close in front of the viewer
    float closeViewHalfAngle = 50.0f;  // degrees either side of the viewer's heading
    int spawnsPerStep = 3;             // cars placed per physics step at most
    int spawnTries = 24;               // random ring waypoints tried per car placed
    float spawnClearance = 14.0f;      // m, free road around a new car
    float minGap = 3.0f;           // m, bumper to bumper when stopped
    float timeGap = 1.2f;          // s, extra gap per m/s of speed
    float acceleration = 2.5f;     // m/s²
    float comfortBrake = 4.0f;     // m/s², used to plan stops
    float hardBrake = 9.0f;        // m/s², the most a car brakes in one step
    float turnSpeed = 25.0f;       // km/h, through a junction turn
    float uTurnSpeed = 12.0f;      // km/h, turning round at a dead end
    float lookAhead = 70.0f;       // m, lanes planned ahead of each car
    // Cars farther than this from the player, out of the viewer's close view and away from
    // junctions, decide their speed only every `farDecisionSteps` physics steps (they drive
    // every step, keeping their gaps as they will be by the next decision).
    float fullRateDistance = 120.0f;   // m
    int farDecisionSteps = 3;
    // m beyond a junction's lane ends within which the player's taxi, anywhere but behind the
    // car, holds the junction: a car not yet committed to its move there waits for it.
    float playerJunctionReach = 12.0f;
    float knockOutSpeed = 7.0f;    // m/s, an impact this hard throws a car out of traffic
    float looseSeconds = 10.0f;    // s, a knocked car lies loose this long before it is reused
    float stuckSeconds = 25.0f;    // s, a car stopped this long out of view is reused
    // s, a car stopped (or lying knocked loose) this long is reused even in view: a jam round
    // a block in front of the player (each car waiting on the next), or a wreck across the
    // lane, would otherwise never clear while the player, and so the camera, waits at it.
    float jamSeconds = 60.0f;
    float carMass = 1200.0f;       // kg, once knocked loose
    int trafficLayer = 9;          // layer of the traffic cars
    LayerMask obstacleMask = kAllLayers;  // what the cars look for ahead (moving bodies only)
    // Cast the look-ahead rays every step for any body. Off, they are cast only when the
    // player, a watched car or another traffic car is in their corridor, which saves most of
    // their cost.
    bool seeAllBodies = false;

    int TargetCount() const { return lowMemory ? lowMemoryPoolSize : poolSize; }
    // Devices with at most 2048 MB get the thinner traffic.
    static TrafficSettings ForMemory(int megabytes) {
        TrafficSettings s;
        s.lowMemory = megabytes <= 2048;
        return s;
    }
};

}  // namespace cabbie::traffic
