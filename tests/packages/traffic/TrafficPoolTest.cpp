// The pool on the real city: where cars appear and vanish, how many there are, what they are
// tagged, that a seed replays the same traffic, and cars knocked out of traffic.
#include <algorithm>
#include <set>

#include "content/city/CityPlan.h"
#include "tests/packages/traffic/TrafficFixture.h"

namespace cabbie::testkit {
namespace {

using traffic::TrafficCarState;

// The city plan is built once, on the first call, and the same graph is then handed to every
// manager in this program. Tests must only read it: a waypoint switched off in one test would stay
// off for the tests that run after it.
const std::shared_ptr<roads::RoadGraph>& CityGraph() {
    static const auto graph = std::make_shared<roads::RoadGraph>(city::CityPlan::Build().graph);
    return graph;
}

// Distance on the ground plane, so a difference in height does not count against the spawn and
// despawn limits.
float Flat(Vector3 a, Vector3 b) { return glm::length(Vector2{a.x - b.x, a.z - b.z}); }

// Somewhere on the city's roads, for the player to stand.
Vector3 OnRoad(int waypoint) { return CityGraph()->waypoint(waypoint).position; }

class CityTrafficTest : public TrafficTest {
protected:
    // Asks for four kinds of car, which is why the holder test expects exactly four holders.
    traffic::TrafficManager& CityManager(traffic::TrafficSettings settings = {}) {
        return Manager(CityGraph(), settings, 4);
    }
};

TEST_F(CityTrafficTest, ManagerHoldersAndCarsCarryTheirTagsAndPoolIndices) {
    Player(OnRoad(100));
    traffic::TrafficSettings settings;
    settings.poolSize = 30;
    auto& manager = CityManager(settings);
    Steps(1);
    EXPECT_EQ(manager.gameObject().name(), "TrafficManager");
    EXPECT_EQ(GameObject::FindWithTag("TrafficManager"), &manager.gameObject());
    const auto holders = GameObject::FindGameObjectsWithTag("TrafficHolder");
    EXPECT_EQ(holders.size(), 4u);
    std::set<int> indices;
    for (GameObject* holder : holders) {
        for (Transform* child : holder->transform().children()) {
            GameObject& car = child->gameObject();
            EXPECT_EQ(car.tag(), "Traffic");
            auto* info = car.GetComponent<traffic::TrafficCar>();
            ASSERT_NE(info, nullptr);
            // insert() reports false in second when the index is already in the set, so two cars
            // sharing an index fail here.
            EXPECT_TRUE(indices.insert(info->poolIndex).second) << "pool index used twice";
            EXPECT_EQ(manager.Car(info->poolIndex), info);
            auto* body = car.GetComponent<Rigidbody>();
            ASSERT_NE(body, nullptr);
            // A driving car is kinematic; it becomes a free body only when knocked loose, as the
            // hard knock test shows.
            EXPECT_TRUE(body->isKinematic());
            EXPECT_NE(car.GetComponent<BoxCollider>(), nullptr);
        }
    }
    // Thirty distinct integers with lowest 0 and highest 29 can only be 0 to 29 without a gap.
    EXPECT_EQ(indices.size(), 30u);
    EXPECT_EQ(*indices.begin(), 0);
    EXPECT_EQ(*indices.rbegin(), 29);
}

TEST_F(CityTrafficTest, CarsAppearOnTheRingOutOfCloseViewAndStayAtTheDensity) {
    GameObject& player = Player(OnRoad(200), math::kForward);
    traffic::TrafficSettings settings;
    settings.poolSize = 40;
    auto& manager = CityManager(settings);
    // Sized by the pool, so it must grow with poolSize. Starting as Pooled makes cars placed in
    // the very first step count as appearing.
    std::vector<TrafficCarState> was(40, TrafficCarState::Pooled);
    int appeared = 0;
    for (int step = 0; step < 1500; ++step) {
        Steps(1);
        const Vector3 eye = player.transform().position();
        for (int i = 0; i < manager.poolCapacity(); ++i) {
            const TrafficCarState now = manager.Car(i)->state();
            const Vector3 at = manager.Car(i)->transform().position();
            if (was[i] == TrafficCarState::Pooled && now == TrafficCarState::Driving) {
                ++appeared;
                const float d = Flat(at, eye);
                EXPECT_GE(d, settings.spawnMinDistance);
                EXPECT_LE(d, settings.spawnMaxDistance);
                const Vector3 to = glm::normalize(Vector3{at.x - eye.x, 0.0f, at.z - eye.z});
                // The player faces +Z and never turns, so kForward is its view direction. The dot
                // product of two unit vectors is the cosine of the angle between them: with a half
                // angle of 60 degrees, anything at 0.5 or more is ahead.
                const bool ahead = glm::dot(to, math::kForward) >=
                                   std::cos(glm::radians(settings.closeViewHalfAngle));
                EXPECT_FALSE(ahead && d < settings.closeViewDistance) << "popped into view";
            }
            if (now == TrafficCarState::Driving) {
                // The extra metre covers travel within a single step; at 50 km/h a car moves about
                // 0.28 m in 0.02 s.
                EXPECT_LE(Flat(at, eye), settings.despawnDistance + 1.0f);
            }
            was[i] = now;
        }
        // The first two seconds are left for filling the roads. After that the count must be full
        // at the end of each step, so a car sent back to the pool has to be driving again within
        // the same step.
        if (step > 100) {
            ASSERT_EQ(manager.drivingCount(), 40) << "at step " << step;
        }
    }
    // Without any appearance the distance and view checks above would pass without having tested
    // anything.
    EXPECT_GE(appeared, 40);
    EXPECT_EQ(manager.poolCapacity(), 40);
}

TEST_F(CityTrafficTest, CarsFarBehindGoBackToThePoolAndAreReusedNearThePlayer) {
    GameObject& player = Player(OnRoad(50));
    traffic::TrafficSettings settings;
    settings.poolSize = 25;
    auto& manager = CityManager(settings);
    Steps(100);
    ASSERT_EQ(manager.drivingCount(), 25);
    std::set<const GameObject*> before;
    // The addresses are kept so that the cars found after the jump can be recognised as the same
    // objects.
    for (int i = 0; i < 25; ++i) before.insert(&manager.Car(i)->gameObject());
    // Jump the player across the city: every car is now far behind.
    const Vector3 old = player.transform().position();
    Vector3 far = old;
    for (const roads::Waypoint& w : CityGraph()->waypoints())
        if (Flat(w.position, old) > Flat(far, old)) far = w.position;
    ASSERT_GT(Flat(far, old), 900.0f);
    player.transform().setPosition(far);
    Steps(100);
    EXPECT_EQ(manager.drivingCount(), 25);
    for (int i = 0; i < 25; ++i) {
        // A car may appear at the outer edge and drive away from the player for up to 2 s, about
        // 28 m at 50 km/h, hence the 40 m of slack.
        EXPECT_LE(Flat(manager.Car(i)->transform().position(), far), settings.spawnMaxDistance + 40.0f);
        EXPECT_TRUE(before.count(&manager.Car(i)->gameObject())) << "a new car was made";
    }
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Traffic").size(), 25u);
}

TEST_F(CityTrafficTest, LowMemoryGivesFewerCars) {
    Player(OnRoad(300));
    // The low-memory limit lies somewhere above 2048 and no higher than 4096. poolSize keeps its
    // full value; the manager picks lowMemoryPoolSize because of the flag.
    auto settings = traffic::TrafficSettings::ForMemory(2048);
    ASSERT_TRUE(settings.lowMemory);
    EXPECT_FALSE(traffic::TrafficSettings::ForMemory(4096).lowMemory);
    auto& manager = CityManager(settings);
    Steps(200);
    EXPECT_EQ(manager.poolCapacity(), settings.lowMemoryPoolSize);
    EXPECT_EQ(manager.drivingCount(), settings.lowMemoryPoolSize);
    EXPECT_LT(settings.lowMemoryPoolSize, settings.poolSize);
}

// Every car's pose after a drive, as one list.
std::vector<Vector3> DriveAndRecord(std::uint64_t seed) {
    // Each run gets its own world, so nothing but the shared city graph carries over from one run
    // to the next.
    TestWorld world(seed);
    GameObject& player = GameObject::Create("Taxi");
    player.setTag("Player");
    player.transform().setPosition(OnRoad(400));
    GameObject& m = GameObject::Create("Traffic");
    auto& manager = m.AddComponent<traffic::TrafficManager>();
    traffic::TrafficSettings settings;
    settings.poolSize = 30;
    manager.Configure(CityGraph(), {3, {}}, settings);
    // 750 steps of 0.02 s make 15 s of driving.
    world.Frames(750, 0.02);
    std::vector<Vector3> poses;
    for (int i = 0; i < manager.poolCapacity(); ++i)
        poses.push_back(manager.Car(i)->transform().position());
    return poses;
}

TEST(CityTrafficSeedTest, TheSameSeedGivesTheSameTraffic) {
    const auto first = DriveAndRecord(77);
    const auto again = DriveAndRecord(77);
    const auto other = DriveAndRecord(78);
    // Two empty lists would also compare equal, so the size is checked first.
    ASSERT_EQ(first.size(), 30u);
    // Exact float equality, in pool order: a random draw from outside the world's seed, or an
    // order of updates that varies, would show up here.
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

TEST_F(CityTrafficTest, AHardKnockThrowsACarOutOfTrafficAndItReturnsLater) {
    GameObject& player = Player(OnRoad(600));
    traffic::TrafficSettings settings;
    settings.poolSize = 10;
    // Three seconds are 150 steps, well inside the 400 steps allowed below for the return.
    settings.looseSeconds = 3.0f;
    auto& manager = CityManager(settings);
    Steps(50);
    ASSERT_EQ(manager.drivingCount(), 10);
    traffic::TrafficCar& victim = *manager.Car(3);
    // A heavy ball fired at the car's side.
    const Vector3 at = victim.transform().position() + Vector3{0.0f, 0.8f, 0.0f};
    const Vector3 side = victim.transform().right();
    GameObject& ball = GameObject::Create("Ball");
    ball.transform().setPosition(at + side * 4.0f);
    ball.AddComponent<BoxCollider>(Vector3(1.0f));
    auto& body = ball.AddComponent<Rigidbody>();
    body.setMass(1500.0f);
    body.setUseGravity(false);
    // 25 m/s toward the car plus 7.5 m/s along its heading, since the car keeps moving while the
    // ball flies. The 4 m gap takes at most 0.16 s, or 8 of the 15 steps run next.
    body.setVelocity((-side + victim.transform().forward() * 0.3f) * 25.0f);
    Steps(15);
    ASSERT_EQ(victim.state(), TrafficCarState::Loose);
    EXPECT_FALSE(victim.GetComponent<Rigidbody>()->isKinematic());
    EXPECT_EQ(manager.drivingCount(), 9);
    // A loose car has no lane path, so callers of Path must expect null.
    EXPECT_EQ(manager.Path(3), nullptr);
    // Looking away from it, the loose car goes back to the pool and drives again.
    player.transform().setRotation(math::LookRotation(
        -glm::normalize(victim.transform().position() - player.transform().position())));
    bool returned = false;
    for (int step = 0; step < 400 && !returned; ++step) {
        Steps(1);
        returned = victim.state() == TrafficCarState::Driving;
    }
    EXPECT_TRUE(returned);
    EXPECT_TRUE(victim.GetComponent<Rigidbody>()->isKinematic());
}

TEST_F(CityTrafficTest, CarsStayOnTheCityLanesAndTurnSmoothly) {
    Player(OnRoad(800));
    traffic::TrafficSettings settings;
    settings.poolSize = 40;
    auto& manager = CityManager(settings);
    const roads::RoadGraph& g = *CityGraph();
    std::vector<Vector3> lastAt(40), lastForward(40);
    std::vector<bool> seen(40, false);
    float sharpest = 0.0f;  // degrees of heading change in one step
    for (int step = 0; step < 1000; ++step) {
        Steps(1);
        for (int i = 0; i < manager.poolCapacity(); ++i) {
            const traffic::LanePath* path = manager.Path(i);
            const Transform& car = manager.Car(i)->transform();
            if (!path) {
                // Forgetting the car here prevents its next heading from being compared with one
                // from before it left traffic.
                seen[i] = false;
                continue;
            }
            const traffic::LaneLeg& leg = path->current();
            const auto next = g.successors(leg.from);
            // The leg must follow a real link of the graph, not merely join two waypoints that lie
            // close together.
            ASSERT_NE(std::find(next.begin(), next.end(), leg.to), next.end());
            ASSERT_TRUE(g.IsEnabled(leg.to));
            // Between its two waypoints (curves through junctions bow out a little).
            const Vector3 at = car.position();
            const float span = math::Distance(g.waypoint(leg.from).position, g.waypoint(leg.to).position);
            // On the straight line between the waypoints the two distances add up to the span. For
            // a 10 m leg the sum may reach 16 m, which allows about 6.2 m sideways at the middle.
            EXPECT_LE(math::Distance(at, g.waypoint(leg.from).position) +
                          math::Distance(at, g.waypoint(leg.to).position),
                      span * 1.5f + 1.0f);
            // A car that drove on (not one that reappeared elsewhere) turned a little.
            if (seen[i] && math::Distance(at, lastAt[i]) < 2.0f) {
                // Rounding can push the dot product just past 1, where acos gives NaN; std::max
                // would then drop that sample silently.
                const float c = std::clamp(glm::dot(car.forward(), lastForward[i]), -1.0f, 1.0f);
                sharpest = std::max(sharpest, glm::degrees(std::acos(c)));
            }
            seen[i] = true;
            lastAt[i] = at;
            lastForward[i] = car.forward();
        }
    }
    // Six degrees in a 0.02 s step is 300 degrees per second, so this catches a car snapping to a
    // new heading at a waypoint.
    EXPECT_LT(sharpest, 6.0f);
}

}  // namespace
}  // namespace cabbie::testkit
