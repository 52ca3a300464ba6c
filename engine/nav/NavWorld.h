#pragma once
// The navigation of one engine: the scene's navigation mesh, the crowd that moves its agents
// with avoidance on every fixed step, and the obstacles carved into the mesh.
#include <memory>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/nav/NavMesh.h"

class dtCrowd;

namespace cabbie {

class NavMeshAgent;
class NavMeshObstacle;

class NavWorld final : public EngineModule {
public:
    NavWorld();
    ~NavWorld() override;

    // The current engine's navigation, made on first use.
    static NavWorld& Current();

    // Puts a mesh in place (null takes it away). Agents and obstacles already live are
    // placed on the new mesh; their paths start again.
    void SetNavMesh(std::unique_ptr<NavMesh> mesh);
    NavMesh* navMesh() const { return mesh_.get(); }

    // Per fixed step: carve moved obstacles, then move every agent.
    void FixedStep(double dt) override;

    static constexpr int kMaxAgents = 128;      // agents and moving obstacles at once
    static constexpr float kMaxAgentRadius = 1.5f;  // m, the widest walker or moving obstacle

    // Called by the components.
    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    void AddObstacle(NavMeshObstacle& obstacle);
    void RemoveObstacle(NavMeshObstacle& obstacle);
    dtCrowd* crowd() const { return crowd_; }

private:
    // The crowd's query filter that walks `areas` (Detour has 16; masks beyond share the last).
    unsigned char FilterFor(NavAreaMask areas);

    void Place(NavMeshAgent& agent);
    void Place(NavMeshObstacle& obstacle);
    void Unplace(NavMeshObstacle& obstacle);

    std::unique_ptr<NavMesh> mesh_;
    dtCrowd* crowd_ = nullptr;
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavMeshObstacle*> obstacles_;
    std::vector<NavAreaMask> filters_;  // area mask of each crowd filter in use
};

}  // namespace cabbie
