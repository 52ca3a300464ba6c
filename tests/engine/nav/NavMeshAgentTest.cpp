// Agents moved by the crowd on the fixed step: arriving, stopping short, passing each other,
// following a body moved by something else.
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "tests/engine/nav/NavFixture.h"

namespace cabbie::testkit {
namespace {

using NavMeshAgentTest = NavTest;

NavMeshAgent& Walker(const char* name, Vector3 at, float speed = 3.0f) {
    GameObject& g = GameObject::Create(name);
    g.transform().setPosition(at);
    auto& agent = g.AddComponent<NavMeshAgent>();
    agent.speed = speed;
    return agent;
}

TEST_F(NavMeshAgentTest, AnAgentWalksRoundTheWallToItsDestination) {
    UseMesh();
    NavMeshAgent& a = Walker("Walker", {0.0f, 0.0f, -5.0f});
    ASSERT_TRUE(a.isOnNavMesh());
    ASSERT_TRUE(a.SetDestination({0.0f, 0.0f, 5.0f}));
    EXPECT_TRUE(a.hasPath());
    Steps(10);
    EXPECT_GT(a.remainingDistance(), 20.0f);  // measured round the wall, not straight through
    float top = 0.0f;
    bool crossedWall = false;
    Vector3 heading(0.0f);
    for (int i = 0; i < 600 && a.remainingDistance() > 0.1f; ++i) {
        const Vector3 before = a.transform().position();
        Steps(1);
        const Vector3 after = a.transform().position();
        if ((before.z < 0.0f) != (after.z < 0.0f)) crossedWall = std::abs(after.x) > 10.0f;
        top = std::max(top, glm::length(a.velocity()));
        if (glm::length(after - before) > 0.02f) heading = glm::normalize(after - before);
    }
    EXPECT_TRUE(crossedWall);
    EXPECT_LT(glm::distance(a.transform().position(), Vector3(0.0f, 0.0f, 5.0f)), 0.3f);
    EXPECT_LE(top, a.speed + 1e-3f);
    EXPECT_GT(top, a.speed * 0.9f);
    Steps(50);
    EXPECT_LT(glm::length(a.velocity()), 0.2f);  // arrived and standing
    // It faces the way it went on the last stretch.
    EXPECT_GT(glm::dot(a.transform().forward(), heading), 0.9f);
}

TEST_F(NavMeshAgentTest, StoppingDistanceHaltsItShort) {
    UseMesh();
    NavMeshAgent& a = Walker("Walker", {-15.0f, 0.0f, -10.0f});
    a.stoppingDistance = 2.0f;
    a.SetDestination({5.0f, 0.0f, -10.0f});
    Steps(600);
    const float left = glm::distance(a.transform().position(), Vector3(5.0f, 0.0f, -10.0f));
    EXPECT_GT(left, 1.4f);
    EXPECT_LT(left, 2.2f);
    EXPECT_LE(a.remainingDistance(), 2.0f);
}

TEST_F(NavMeshAgentTest, AHaltedAgentCarriedAwayWantsToWalkBack) {
    UseMesh();
    NavMeshAgent& a = Walker("Walker", {-5.0f, 0.0f, -10.0f});
    a.updatePosition = false;  // its body is moved by hand here
    a.stoppingDistance = 2.0f;
    a.SetDestination({5.0f, 0.0f, -10.0f});
    for (int i = 0; i < 400; ++i) {
        Steps(1);
        a.transform().Translate(a.desiredVelocity() * static_cast<float>(kStep), false);
    }
    EXPECT_LT(glm::length(a.desiredVelocity()), 0.05f);  // halted short of it
    a.transform().setPosition({-2.0f, 0.0f, -10.0f});    // carried 5 m back
    Steps(5);
    EXPECT_GT(a.desiredVelocity().x, 1.0f);  // and off again toward the destination
}

TEST_F(NavMeshAgentTest, AgentsHeadOnStepAsideAndBothArrive) {
    UseMesh();
    NavMeshAgent& a = Walker("A", {-12.0f, 0.0f, -10.0f});
    NavMeshAgent& b = Walker("B", {12.0f, 0.0f, -10.0f});
    a.SetDestination({12.0f, 0.0f, -10.0f});
    b.SetDestination({-12.0f, 0.0f, -10.0f});
    float closest = 1e9f;
    float sideways = 0.0f;
    for (int i = 0; i < 700; ++i) {
        Steps(1);
        closest = std::min(closest, glm::distance(a.transform().position(), b.transform().position()));
        sideways = std::max(sideways, std::abs(a.transform().position().z + 10.0f));
    }
    // Two 0.3 m walkers never overlap, and one of them left the straight line to pass.
    EXPECT_GT(closest, 0.5f);
    EXPECT_GT(sideways, 0.2f);
    EXPECT_LT(glm::distance(a.transform().position(), Vector3(12.0f, 0.0f, -10.0f)), 0.5f);
    EXPECT_LT(glm::distance(b.transform().position(), Vector3(-12.0f, 0.0f, -10.0f)), 0.5f);
}

TEST_F(NavMeshAgentTest, AStandingObstacleThatDoesNotCarveIsWalkedRound) {
    UseMesh();
    GameObject& player = GameObject::Create("Player");
    player.transform().setPosition({0.0f, 0.9f, -10.0f});
    auto& o = player.AddComponent<NavMeshObstacle>();
    o.shape = NavMeshObstacle::Shape::kCylinder;
    o.carve = false;
    o.size = {0.8f, 1.8f, 0.8f};
    NavMeshAgent& a = Walker("A", {-8.0f, 0.0f, -10.0f});
    a.SetDestination({8.0f, 0.0f, -10.0f});
    float closest = 1e9f;
    for (int i = 0; i < 500; ++i) {
        Steps(1);
        const Vector3 p = a.transform().position();
        closest = std::min(closest, glm::distance(Vector2(p.x, p.z), Vector2(0.0f, -10.0f)));
    }
    EXPECT_GT(closest, 0.55f);  // 0.4 m obstacle + 0.3 m walker, give or take the steering
    EXPECT_LT(glm::distance(a.transform().position(), Vector3(8.0f, 0.0f, -10.0f)), 0.5f);
}

TEST_F(NavMeshAgentTest, WithoutUpdatePositionItSteersAndFollowsTheObject) {
    UseMesh();
    NavMeshAgent& a = Walker("Motorised", {-10.0f, 0.0f, -10.0f});
    a.updatePosition = false;
    a.SetDestination({10.0f, 0.0f, -10.0f});
    for (int i = 0; i < 200; ++i) {
        Steps(1);
        // A motor moving the body along at the agent's wish.
        a.transform().Translate(a.desiredVelocity() * static_cast<float>(kStep), false);
    }
    EXPECT_GT(a.transform().position().x, 0.0f);
    EXPECT_LT(glm::distance(a.nextPosition(), a.transform().position()), 0.3f);
    EXPECT_GT(a.desiredVelocity().x, 0.0f);
}

TEST_F(NavMeshAgentTest, AnAgentKeepsToTheAreasOfItsMask) {
    // A 10 m square of road (area 2) standing 5 cm proud of the floor, south of the wall.
    GameObject& road = GameObject::Create("Road", &level->transform());
    road.setTag("Road");
    road.transform().setPosition({0.0f, -0.45f, -10.0f});
    road.AddComponent<BoxCollider>(Vector3(10.0f, 1.0f, 10.0f));
    NavWorld::Current().SetNavMesh(NavMesh::Build(
        NavGeometry::FromColliders(*level, [](const Collider& c) {
            return c.CompareTag("Wall") ? kNavNotWalkable : c.CompareTag("Road") ? 2 : kNavWalkable;
        }),
        Settings()));
    NavMeshAgent& pedestrian = Walker("Pedestrian", {-10.0f, 0.0f, -10.0f});
    pedestrian.areaMask = NavAreaBit(kNavWalkable);
    NavMeshAgent& anyone = Walker("Anyone", {-10.0f, 0.0f, -12.0f});
    ASSERT_TRUE(pedestrian.SetDestination({10.0f, 0.0f, -10.0f}));
    ASSERT_TRUE(anyone.SetDestination({10.0f, 0.0f, -12.0f}));
    float pedestrianOff = 0.0f, anyoneOff = 0.0f;
    for (int i = 0; i < 800; ++i) {
        Steps(1);
        pedestrianOff = std::max(pedestrianOff, std::abs(pedestrian.transform().position().z + 10.0f));
        anyoneOff = std::max(anyoneOff, std::abs(anyone.transform().position().z + 12.0f));
    }
    EXPECT_GT(pedestrianOff, 5.0f);  // round the road
    EXPECT_LT(anyoneOff, 1.0f);      // straight over it
    EXPECT_LT(glm::distance(pedestrian.transform().position(), Vector3(10.0f, 0.0f, -10.0f)), 0.5f);
    // Nowhere on the road is a destination for the pedestrian.
    EXPECT_FALSE(pedestrian.SetDestination({0.0f, 0.0f, -10.0f}));
}

TEST_F(NavMeshAgentTest, NoMeshOrNoSurfaceMeansNoDestination) {
    NavMeshAgent& a = Walker("Early", {0.0f, 0.0f, -5.0f});
    EXPECT_FALSE(a.isOnNavMesh());
    EXPECT_FALSE(a.SetDestination({0.0f, 0.0f, 5.0f}));
    UseMesh();
    EXPECT_TRUE(a.isOnNavMesh());  // placed once the mesh came
    EXPECT_FALSE(a.SetDestination({0.0f, 40.0f, 5.0f}));
    EXPECT_FALSE(a.hasPath());
}

}  // namespace
}  // namespace cabbie::testkit
