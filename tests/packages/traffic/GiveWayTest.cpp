// Traffic gives way to the player's taxi at junctions: a car about to cross waits while the
// taxi is in the crossing or driving into it, and goes once the taxi has left. The cars are
// blind here (no look-ahead rays), so only the junction rule can hold them.
#include <array>
#include <cmath>
#include <string>

#include "tests/packages/traffic/TrafficFixture.h"

namespace cabbie::testkit {
namespace {

class GiveWayTest : public TrafficTest {
protected:
    // Crossings made during `steps` steps by cars seen on their street's approach more than
    // 50 m out (farther than a car at the limit commits to a junction move), so a car that
    // reappears from the pool close to the crossing is not counted.
    std::array<int, 2> CountCrossings(traffic::TrafficManager& manager, const Crossroads& road, int steps) {
        std::array<int, 2> passes{};
        std::vector<int> armed(manager.poolCapacity(), -1);  // street seen far out on, or -1
        std::vector<Vector3> last(manager.poolCapacity(), Vector3(1e9f));
        for (int step = 0; step < steps; ++step) {
            Steps(1);
            for (int i = 0; i < manager.poolCapacity(); ++i) {
                const traffic::LanePath* path = manager.Path(i);
                traffic::TrafficCar* car = manager.Car(i);
                if (!path || path->empty() || !car) {
                    armed[i] = -1;
                    continue;
                }
                const Vector3 at = car->transform().position();
                // A jump is the slot's car going back to the pool and reappearing elsewhere.
                if (glm::length(at - last[i]) > 3.0f) armed[i] = -1;
                last[i] = at;
                if (at.x < -50.0f && std::abs(at.z) < 1.0f) armed[i] = 0;
                if (at.z < -50.0f && std::abs(at.x) < 1.0f) armed[i] = 1;
                const roads::WaypointId from = path->current().from;
                if (armed[i] >= 0 && from == road.entries[static_cast<std::size_t>(armed[i])]) {
                    ++passes[static_cast<std::size_t>(armed[i])];
                    armed[i] = -1;
                }
            }
        }
        return passes;
    }

    traffic::TrafficManager& BlindTraffic(const Crossroads& road) {
        auto settings = SmallRoad(12);
        settings.spawnClearance = 10.0f;
        settings.stuckSeconds = 1.0f;  // cars waiting at the road's ends make way for new ones
        settings.obstacleMask = 0;
        return Manager(road.graph, settings);
    }
};

struct TaxiPlace {
    const char* name;
    Vector3 at;
    std::array<bool, 2> held;  // whether each street's cars must wait
};

// Where the taxi stands decides who waits: in the crossing both streets do; on a street's
// approach, before the stop line, its own street's cars are ahead of it and go while the
// other street waits for it; well clear of the crossing nobody waits.
class GiveWayPlaceTest : public GiveWayTest, public ::testing::WithParamInterface<TaxiPlace> {};

TEST_P(GiveWayPlaceTest, CarsWaitForTheTaxiInOrEnteringTheCrossing) {
    const TaxiPlace& place = GetParam();
    Crossroads road = CrossroadsRoad();
    Player(place.at);
    auto& manager = BlindTraffic(road);
    Steps(50);  // the cars appear and start off
    const std::array<int, 2> passes = CountCrossings(manager, road, 3000);
    for (int street = 0; street < 2; ++street) {
        if (place.held[street]) {
            EXPECT_EQ(passes[street], 0) << "street " << street;
        } else {
            EXPECT_GE(passes[street], 2) << "street " << street;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Taxi, GiveWayPlaceTest,
    ::testing::Values(TaxiPlace{"InTheCrossing", {1.0f, 0.0f, 1.0f}, {true, true}},
                      TaxiPlace{"ComingUpStreet1", {0.0f, 0.0f, -15.0f}, {true, false}},
                      TaxiPlace{"ComingUpStreet0", {-15.0f, 0.0f, 0.0f}, {false, true}},
                      TaxiPlace{"FarDownStreet1", {0.0f, 0.0f, -70.0f}, {false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

// Once the taxi has driven on out of the crossing, the waiting cars go.
TEST_F(GiveWayTest, WaitingCarsGoWhenTheTaxiHasLeft) {
    Crossroads road = CrossroadsRoad();
    GameObject& taxi = Player({0.0f, 0.0f, 0.0f});
    auto& manager = BlindTraffic(road);
    Steps(50);
    const std::array<int, 2> held = CountCrossings(manager, road, 1000);
    EXPECT_EQ(held[0], 0);
    EXPECT_EQ(held[1], 0);
    taxi.transform().SetPositionAndRotation({0.0f, 0.0f, 60.0f}, math::LookRotation(math::kForward));  // on along street 1, past the crossing
    const std::array<int, 2> after = CountCrossings(manager, road, 3000);
    EXPECT_GE(after[0], 2);
    EXPECT_GE(after[1], 2);
}

}  // namespace
}  // namespace cabbie::testkit
