#pragma once
// A walker that finds its way over the navigation mesh: give it a destination and the crowd
// steers it there each fixed step, round walls, carved obstacles and the other agents. It moves
// its object itself, or, with updatePosition off, only works out the velocity and follows the
// object wherever its own motor (root motion, a rigid body) takes it.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/nav/NavMeshSettings.h"

class dtCrowd;

namespace cabbie {

class NavMeshAgent final : public Component {
public:
    float speed = 3.5f;             // m/s, top speed
    float acceleration = 8.0f;      // m/s²
    float angularSpeed = 360.0f;    // degrees/s, turning toward the way it moves
    float stoppingDistance = 0.0f;  // m, short of the destination where it halts
    float radius = 0.3f;            // m, for avoidance
    float height = 1.8f;            // m
    bool updatePosition = true;     // the agent moves the object
    bool updateRotation = true;     // and turns it toward its velocity
    NavAreaMask areaMask = kNavAllAreas;

    // Sets the goal; false when the agent is not on a mesh or no surface lies near the point.
    bool SetDestination(Vector3 target);
    void ResetPath();
    // Puts the agent on the surface at `position` (the nearest point within 2 m), dropping its path.
    bool Warp(Vector3 position);

    bool isOnNavMesh() const { return index_ >= 0; }
    bool hasPath() const { return hasPath_; }
    bool pathPending() const;
    bool isStopped = false;  // holds the agent where it is, keeping its path
    Vector3 destination() const { return destination_; }
    // Metres left along the path; 0 with no path. Beyond the corners the crowd looks ahead
    // to, the rest is counted in a straight line.
    float remainingDistance() const { return remaining_; }
    Vector3 velocity() const { return velocity_; }          // m/s, as moved this step
    Vector3 desiredVelocity() const { return desired_; }    // m/s, where the path would take it
    Vector3 nextPosition() const { return next_; }          // the agent's own place on the surface

    // Called by NavWorld.
    void OnPlaced(int crowdIndex) { index_ = crowdIndex; }
    int crowdIndex() const { return index_; }
    void BeforeCrowdStep(dtCrowd& crowd, unsigned char filter);  // `filter`: the crowd's for areaMask
    void AfterCrowdStep(dtCrowd& crowd, float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RequestMove(dtCrowd& crowd);

    int index_ = -1;
    bool hasPath_ = false;
    bool moveRequested_ = false;  // a new destination waits for the crowd
    bool halted_ = false;         // stopped inside the stopping distance
    Vector3 destination_{0.0f};
    float remaining_ = 0.0f;
    Vector3 velocity_{0.0f}, desired_{0.0f}, next_{0.0f};
};

}  // namespace cabbie
