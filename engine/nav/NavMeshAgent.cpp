/*
 * Links one component to its slot in a Detour crowd, which does the path search and steering.
 * Setting a destination only snaps it to the surface and raises a flag; the request goes out in
 * the next BeforeCrowdStep, which also passes on changed settings and holds the agent still when
 * it should not walk. AfterCrowdStep then reads back position and velocities, measures the way
 * left and decides whether to halt. The two must run on either side of the crowd's update, and the
 * crowd index is negative while the agent has no place there.
 */
#include "engine/nav/NavMeshAgent.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>

#include <cmath>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/nav/NavWorld.h"

namespace cabbie {

namespace {
constexpr float kResumeMargin = 0.5f;  // m beyond the stopping distance that sets a halted agent going
Vector3 V(const float* p) { return {p[0], p[1], p[2]}; }
}  // namespace

void NavMeshAgent::OnEnable() { NavWorld::Current().AddAgent(*this); }
void NavMeshAgent::OnDisable() { NavWorld::Current().RemoveAgent(*this); }

bool NavMeshAgent::SetDestination(Vector3 target) {
    NavWorld& nav = NavWorld::Current();
    if (index_ < 0 || !nav.navMesh()) return false;
    const auto hit = nav.navMesh()->SamplePosition(target, 2.0f, areaMask);
    if (!hit) return false;
    destination_ = hit->position;
    hasPath_ = true;
    halted_ = false;
    moveRequested_ = true;
    // A straight-line estimate, so a caller asking before the next step doesn't read the old
    // path's distance.
    remaining_ = glm::distance(transform().position(), destination_);
    return true;
}

void NavMeshAgent::ResetPath() {
    hasPath_ = false;
    moveRequested_ = false;
    remaining_ = 0.0f;
    if (dtCrowd* crowd = NavWorld::Current().crowd(); crowd && index_ >= 0) crowd->resetMoveTarget(index_);
}

bool NavMeshAgent::Warp(Vector3 position) {
    NavWorld& nav = NavWorld::Current();
    if (!nav.navMesh() || !nav.crowd()) return false;
    const auto hit = nav.navMesh()->SamplePosition(position, 2.0f, areaMask);
    if (!hit) return false;
    // The agent is taken out and added again around the move, so the crowd drops its old corridor;
    // index_ then tells whether it was placed.
    nav.RemoveAgent(*this);
    transform().setPosition(hit->position);
    nav.AddAgent(*this);
    hasPath_ = moveRequested_ = false;
    remaining_ = 0.0f;
    return index_ >= 0;
}

// The flag covers the time until the next step passes the request on; after that the crowd's own
// target state answers.
bool NavMeshAgent::pathPending() const {
    if (moveRequested_) return true;
    dtCrowd* crowd = NavWorld::Current().crowd();
    if (!crowd || index_ < 0) return false;
    const dtCrowdAgent* ag = crowd->getAgent(index_);
    return ag && (ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
                  ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
                  ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH);
}

void NavMeshAgent::RequestMove(dtCrowd& crowd) {
    dtPolyRef ref = 0;
    float nearest[3];
    // Half extents: the search box is 2 m across and 4 m high around the destination. ref stays 0
    // if no polygon passing the filter lies in it.
    const float ext[3] = {1.0f, 2.0f, 1.0f};
    const dtCrowdAgent* ag = crowd.getAgent(index_);
    crowd.getNavMeshQuery()->findNearestPoly(&destination_.x, ext, crowd.getFilter(ag->params.queryFilterType), &ref,
                                             nearest);
    if (ref) crowd.requestMoveTarget(index_, ref, nearest);
    moveRequested_ = false;
}

void NavMeshAgent::BeforeCrowdStep(dtCrowd& crowd, unsigned char filter) {
    dtCrowdAgent* ag = crowd.getEditableAgent(index_);
    if (!ag || !ag->active) return;
    // Settings changed since the last step (or set just after the agent was made) reach the crowd.
    if (ag->params.maxSpeed != speed || ag->params.maxAcceleration != acceleration || ag->params.radius != radius ||
        ag->params.height != height || ag->params.queryFilterType != filter) {
        // Compared before updateAgentParameters overwrites ag->params with the new filter.
        const bool replan = ag->params.queryFilterType != filter;
        dtCrowdAgentParams p = ag->params;
        p.maxSpeed = speed;
        p.maxAcceleration = acceleration;
        p.radius = radius;
        p.height = height;
        p.queryFilterType = filter;
        crowd.updateAgentParameters(index_, &p);
        if (replan && hasPath_) moveRequested_ = true;  // its path may cross areas it may no longer walk
    }
    if (!updatePosition) {
        // The object went where its motor took it; the agent follows it over the surface.
        const Vector3 at = transform().position();
        // Slides the corridor's start along the surface toward the object, so the result can
        // differ from the object's position where the mesh ends.
        ag->corridor.movePosition(&at.x, const_cast<dtNavMeshQuery*>(crowd.getNavMeshQuery()),
                                  crowd.getFilter(ag->params.queryFilterType));
        dtVcopy(ag->npos, ag->corridor.getPos());
    }
    if (moveRequested_) RequestMove(crowd);
    const bool hold = isStopped || halted_ || !hasPath_;
    if (hold) {
        const float zero[3] = {0.0f, 0.0f, 0.0f};
        // A velocity request replaces the crowd's move target, which is why destination_ is kept
        // here and requested again on release.
        crowd.requestMoveVelocity(index_, zero);
    } else if (ag->targetState == DT_CROWDAGENT_TARGET_VELOCITY) {
        RequestMove(crowd);  // released from a hold: on toward the destination
    }
}

void NavMeshAgent::AfterCrowdStep(dtCrowd& crowd, float dt) {
    const dtCrowdAgent* ag = crowd.getAgent(index_);
    if (!ag || !ag->active) return;
    next_ = V(ag->npos);
    velocity_ = V(ag->vel);
    desired_ = V(ag->dvel);
    if (updatePosition) transform().setPosition(next_);

    if (hasPath_) {
        // Along the corners the crowd steers by, then straight on when they stop short.
        float d = 0.0f;
        Vector3 from = next_;
        bool reachesEnd = false;
        for (int i = 0; i < ag->ncorners; ++i) {
            const Vector3 c = V(&ag->cornerVerts[i * 3]);
            d += glm::distance(from, c);
            from = c;
            reachesEnd = (ag->cornerFlags[i] & DT_STRAIGHTPATH_END) != 0;
        }
        // With corners 3 m and then 4 m apart and the destination 5 m past the last, this gives 12
        // m.
        if (!reachesEnd) d += glm::distance(from, destination_);
        remaining_ = d;
        if (ag->targetState == DT_CROWDAGENT_TARGET_FAILED) hasPath_ = false;
        // Halts inside the stopping distance; walks on if pushed well out of it again.
        const float stop = std::max(stoppingDistance, 0.05f);
        // The gap between the two limits prevents flickering: with a stopping distance of 1 m it
        // halts at 1 m and resumes only beyond 1.5 m.
        if (!halted_ && remaining_ <= stop) halted_ = true;
        else if (halted_ && remaining_ > stop + kResumeMargin) halted_ = false;
    }

    if (updateRotation && updatePosition) {
        const Vector3 flat(velocity_.x, 0.0f, velocity_.z);
        // Slower than 0.1 m/s the heading means little, and a zero vector can't be normalized.
        if (glm::length(flat) > 0.1f) {
            const Quaternion want = math::LookRotation(glm::normalize(flat));
            const Quaternion now = transform().rotation();
            const float angle = glm::degrees(glm::angle(glm::inverse(now) * want));
            const float stepAngle = angularSpeed * dt;
            // At 360 degrees/s and a 0.02 s step the limit is 7.2 degrees, so a 90 degree turn
            // advances by a fraction of 0.08. The first case also keeps a zero angle out of the
            // division.
            transform().setRotation(angle <= stepAngle ? want : glm::slerp(now, want, stepAngle / angle));
        }
    }
}

}  // namespace cabbie
