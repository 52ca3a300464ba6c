/*
 * Keeps agents and obstacles matched to one navigation mesh and the Detour crowd built on it.
 * Components register by raw pointer and get a crowd slot or a cut once a mesh is in place;
 * swapping the mesh clears those handles and places the registered ones again. A fixed step
 * handles obstacles first, then updates the mesh, then seeks slots for waiting agents, and only
 * then runs the crowd between the agents' before and after hooks.
 */
#include "engine/nav/NavWorld.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"

namespace cabbie {

namespace {

// A moving obstacle in the crowd: others avoid it, it steers nowhere itself.
dtCrowdAgentParams StillParams(float radius, float height) {
    dtCrowdAgentParams p{};
    p.radius = radius;
    p.height = height;
    // With zero acceleration the crowd cannot alter the velocity that FixedStep writes into the
    // agent.
    p.maxAcceleration = 0.0f;
    p.maxSpeed = 0.0f;
    p.collisionQueryRange = radius * 8.0f;
    p.pathOptimizationRange = 0.0f;
    p.separationWeight = 0.0f;
    p.updateFlags = 0;
    return p;
}

// Heading in degrees from -180 to 180, from the ground part of forward: +z gives 0, +x gives 90.
float YawOf(const Transform& t) {
    const Vector3 f = t.forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

}  // namespace

NavWorld::NavWorld() = default;

NavWorld::~NavWorld() {
    // Components can outlive this module, so they must not keep indices into the crowd freed
    // below.
    for (NavMeshAgent* a : agents_) a->OnPlaced(-1);
    for (NavMeshObstacle* o : obstacles_) o->carved.reset(), o->crowdIndex = -1;
    dtFreeCrowd(crowd_);
}

NavWorld& NavWorld::Current() { return Engine::Current().EnsureModule<NavWorld>(); }

void NavWorld::SetNavMesh(std::unique_ptr<NavMesh> mesh) {
    for (NavMeshAgent* a : agents_) a->OnPlaced(-1);
    for (NavMeshObstacle* o : obstacles_) o->carved.reset(), o->crowdIndex = -1;
    // The crowd points into the old mesh, so it goes before mesh_ is replaced. The filter list
    // goes too, since its indices belong to that crowd.
    dtFreeCrowd(crowd_);
    crowd_ = nullptr;
    filters_.clear();
    mesh_ = std::move(mesh);
    if (!mesh_) return;
    crowd_ = dtAllocCrowd();
    if (!crowd_ || !crowd_->init(kMaxAgents, kMaxAgentRadius, &mesh_->detour())) {
        dtFreeCrowd(crowd_);
        crowd_ = nullptr;
        return;
    }
    // Avoidance as Detour's samples tune it for a crowd of people: adaptive sampling, 2 rings.
    dtObstacleAvoidanceParams avoid = *crowd_->getObstacleAvoidanceParams(0);
    avoid.velBias = 0.5f;
    avoid.adaptiveDivs = 7;
    avoid.adaptiveRings = 2;
    avoid.adaptiveDepth = 3;
    // Slot 0 is the one Place names in obstacleAvoidanceType.
    crowd_->setObstacleAvoidanceParams(0, &avoid);
    filters_ = {kNavAllAreas};  // Detour's filter 0 walks everything; obstacles are placed with it
    // Agents go first because moving obstacles draw on the same kMaxAgents slots.
    for (NavMeshAgent* a : agents_) Place(*a);
    for (NavMeshObstacle* o : obstacles_) Place(*o);
}

// Needs a live crowd. filters_[i] mirrors crowd filter i, so equal masks share one: after the
// initial 0xFFFF, a first mask of 0x0002 takes index 1 and later agents with that mask get 1
// again.
unsigned char NavWorld::FilterFor(NavAreaMask areas) {
    for (std::size_t i = 0; i < filters_.size(); ++i)
        if (filters_[i] == areas) return static_cast<unsigned char>(i);
    if (filters_.size() >= DT_CROWD_MAX_QUERY_FILTER_TYPE) return DT_CROWD_MAX_QUERY_FILTER_TYPE - 1;
    crowd_->getEditableFilter(static_cast<int>(filters_.size()))->setIncludeFlags(areas);
    filters_.push_back(areas);
    return static_cast<unsigned char>(filters_.size() - 1);
}

void NavWorld::Place(NavMeshAgent& agent) {
    if (!crowd_) return;
    const Vector3 at = agent.transform().position();
    const auto hit = mesh_->SamplePosition(at, 2.0f, agent.areaMask);
    if (!hit) return;  // off the mesh: it waits for a Warp
    dtCrowdAgentParams p{};
    p.radius = agent.radius;
    p.height = agent.height;
    p.maxAcceleration = agent.acceleration;
    p.maxSpeed = agent.speed;
    // Both ranges grow with the walker: a radius of 0.3 m looks 3.6 m around for neighbours and 9
    // m along its path.
    p.collisionQueryRange = agent.radius * 12.0f;
    p.pathOptimizationRange = agent.radius * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                    DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = FilterFor(agent.areaMask);
    const int index = crowd_->addAgent(&hit->position.x, &p);
    agent.OnPlaced(index);
}

void NavWorld::Place(NavMeshObstacle& o) {
    if (!mesh_) return;
    const Transform& t = o.transform();
    const Vector3 scale = t.lossyScale();
    const Vector3 centre = t.TransformPoint(o.center);
    // A mirrored object has negative scale, but sizes must stay positive.
    const Vector3 size = glm::abs(o.size * scale);
    o.placedAt = t.position();
    o.placedYaw = YawOf(t);
    // Remembered so FixedStep can tell when the shape, size, centre or carve flag has been edited.
    o.placed = o.Current();
    if (!o.carve) {
        if (!crowd_) return;
        // A circle round the box's corners: 1.2 by 1.6 m has a diagonal of 2 m and so a radius of
        // 1 m. Anything wider than kMaxAgentRadius is clamped on the next line.
        const float radius = o.shape == NavMeshObstacle::Shape::kBox ? 0.5f * std::hypot(size.x, size.z) : 0.5f * size.x;
        const dtCrowdAgentParams p = StillParams(std::min(radius, kMaxAgentRadius), size.y);
        const Vector3 base(centre.x, centre.y - 0.5f * size.y, centre.z);
        const auto hit = mesh_->SamplePosition(base, 2.0f);
        if (hit) o.crowdIndex = crowd_->addAgent(&hit->position.x, &p);
        return;
    }
    // The cylinder is given by the middle of its base, the box by its centre and half sizes.
    if (o.shape == NavMeshObstacle::Shape::kCylinder)
        o.carved = mesh_->AddCylinderObstacle({centre.x, centre.y - 0.5f * size.y, centre.z}, 0.5f * size.x, size.y);
    else
        o.carved = mesh_->AddBoxObstacle(centre, size * 0.5f, o.placedYaw);
}

// Goes by the handles held, not by carve, which may have been switched since placing.
void NavWorld::Unplace(NavMeshObstacle& o) {
    if (o.carved && mesh_) mesh_->RemoveObstacle(*o.carved);
    if (o.crowdIndex >= 0 && crowd_) crowd_->removeAgent(o.crowdIndex);
    o.carved.reset();
    o.crowdIndex = -1;
}

void NavWorld::AddAgent(NavMeshAgent& agent) {
    // Listed even when it cannot be placed yet, so SetNavMesh or a later step can try again. The
    // list does not own it.
    agents_.push_back(&agent);
    Place(agent);
}

void NavWorld::RemoveAgent(NavMeshAgent& agent) {
    if (crowd_ && agent.crowdIndex() >= 0) crowd_->removeAgent(agent.crowdIndex());
    agent.OnPlaced(-1);
    std::erase(agents_, &agent);
}

void NavWorld::AddObstacle(NavMeshObstacle& obstacle) {
    obstacles_.push_back(&obstacle);
    Place(obstacle);
}

void NavWorld::RemoveObstacle(NavMeshObstacle& obstacle) {
    // The handles are released while the mesh and crowd that issued them are still at hand.
    Unplace(obstacle);
    std::erase(obstacles_, &obstacle);
}

void NavWorld::FixedStep(double dt) {
    if (!mesh_) return;
    const float step = static_cast<float>(dt);
    for (NavMeshObstacle* o : obstacles_) {
        const Transform& t = o->transform();
        if (!(o->placed == o->Current())) {
            Unplace(*o);
            Place(*o);
        }
        if (o->crowdIndex >= 0) {
            // Put where the object now is, moving at the speed it went, so agents read its way.
            dtCrowdAgent* ag = crowd_->getEditableAgent(o->crowdIndex);
            const Vector3 at = t.TransformPoint(o->center);
            // Moving 0.1 m in a 0.02 s step reads as 5 m/s; a zero step gives no speed instead of
            // a division by zero.
            const Vector3 vel = step > 0.0f ? (t.position() - o->placedAt) / step : Vector3(0.0f);
            if (const auto hit = mesh_->SamplePosition({at.x, at.y - 0.5f * o->size.y, at.z}, 2.0f); hit && ag) {
                dtPolyRef ref = 0;
                float nearest[3];
                const float ext[3] = {0.5f, 2.0f, 0.5f};
                crowd_->getNavMeshQuery()->findNearestPoly(&hit->position.x, ext, crowd_->getFilter(0), &ref, nearest);
                // The corridor has to start on the polygon under the new position, or the crowd
                // would move on from the old one.
                if (ref) ag->corridor.reset(ref, nearest);
                dtVcopy(ag->npos, nearest);
                dtVcopy(ag->vel, &vel.x);
                dtVcopy(ag->nvel, &vel.x);
            }
            // Renewed each step here, as the start of the next velocity. A carved obstacle keeps
            // the spot of its last cut, so slow creep adds up: at a threshold of 0.1 m, three
            // moves of 0.04 m reach 0.12 and cut it again.
            o->placedAt = t.position();
        } else if (o->carve && (glm::distance(t.position(), o->placedAt) > o->moveThreshold ||
                                std::abs(YawOf(t) - o->placedYaw) > 5.0f)) {
            Unplace(*o);
            Place(*o);
        }
    }
    mesh_->Update();
    if (!crowd_) return;
    // Retries agents that found no mesh nearby or no free slot.
    for (NavMeshAgent* a : agents_)
        if (a->crowdIndex() < 0) Place(*a);
    // The filter is looked up every step, so a changed areaMask is picked up without adding the
    // agent again.
    for (NavMeshAgent* a : agents_)
        if (a->crowdIndex() >= 0) a->BeforeCrowdStep(*crowd_, FilterFor(a->areaMask));
    crowd_->update(step, nullptr);
    // A hook below may disable an agent, which takes it out of the list.
    const std::vector<NavMeshAgent*> moved = agents_;
    for (NavMeshAgent* a : moved)
        if (a->crowdIndex() >= 0 && std::find(agents_.begin(), agents_.end(), a) != agents_.end())
            a->AfterCrowdStep(*crowd_, step);
}

}  // namespace cabbie
