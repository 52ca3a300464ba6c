// The garage's upgrades on the road: a garage taxi on the test ground's open stretch, tuned
// from stored tiers as a level tunes it, runs flat out and brakes from 100 km/h.
#include <algorithm>
#include <cstdio>

#include "content/vehicles/DrivableCar.h"
#include "engine/store/Prefs.h"
#include "game/garage/TaxiTuning.h"
#include "game/store/PrefKeys.h"
#include "tests/packages/vehicle/VehicleFixture.h"

namespace cabbie::testkit {
namespace {

using PrefKeys::Upgrade;

struct Tiers {
    int engine = 0, brake = 0, exhaust = 0;
};

struct DragRun {
    float timeTo100 = 0.0f;  // s
    float topSpeed = 0.0f;   // km/h after a long pull
    float brakingDistance = 0.0f;  // m from 100 km/h
};

class TaxiTuningDrag : public VehicleTest {
protected:
    art::ArtKit kit;
    int runs = 0;

    DragRun Drive(Tiers tiers) {
        constexpr int kCar = 4;
        Prefs::SetInt(PrefKeys::UpgradeInstalled(Upgrade::Engine, kCar), tiers.engine);
        Prefs::SetInt(PrefKeys::UpgradeInstalled(Upgrade::Brake, kCar), tiers.brake);
        Prefs::SetInt(PrefKeys::UpgradeInstalled(Upgrade::Exhaust, kCar), tiers.exhaust);
        // Each run on its own lane of the open ground.
        const DrivableCar taxi = SpawnGarageCar(kit, kCar, kOpenGround + Vector3(8.0f * static_cast<float>(runs++), 0.1f, -850.0f));
        car = taxi.controller;
        garage::ApplyTuning(*car, garage::StoredTuning(kCar, 0));
        car->SelectBehaviourPreset(3);
        car->SetCanControl(true);
        car->StartEngine();
        car->SetInputSource(&input);
        Steps(25);

        DragRun run;
        input.Hold({1.0f, 0.0f, 0.0f, 0.0f});
        float t = 0.0f;
        while (speed() < 100.0f && t < 60.0f) {
            Steps(1);
            t += static_cast<float>(kStep);
        }
        run.timeTo100 = t;
        // Full brake from 100 km/h.
        const Vector3 from = position();
        input.Hold({0.0f, 1.0f, 0.0f, 0.0f});
        for (int i = 0; i < 1000 && speed() > 0.5f; ++i) Steps(1);
        run.brakingDistance = glm::length(position() - from);
        // Then a long pull for the top speed, which the run ends well short of the far wall.
        input.Hold({1.0f, 0.0f, 0.0f, 0.0f});
        for (int i = 0; i < static_cast<int>(30.0 / kStep); ++i) {
            Steps(1);
            run.topSpeed = std::max(run.topSpeed, speed());
        }
        EXPECT_LT(position().z, testground::Layout::kWallZ);
        input.Hold({0.0f, 0.0f, 0.0f, 0.0f});
        Destroy(car->gameObject());
        Steps(1);
        std::printf("engine %d brake %d exhaust %d: 0-100 %.2f s, top %.1f km/h, 100-0 %.1f m\n", tiers.engine,
                    tiers.brake, tiers.exhaust, run.timeTo100, run.topSpeed, run.brakingDistance);
        return run;
    }
};

TEST_F(TaxiTuningDrag, EngineAndExhaustTiersMakeTheTaxiFasterAndBrakeTiersStopItSooner) {
    const DragRun stock = Drive({0, 0, 0});
    const DragRun engine = Drive({11, 0, 0});
    const DragRun exhaust = Drive({11, 0, 11});
    const DragRun brakes = Drive({0, 11, 0});

    ASSERT_LT(stock.timeTo100, 60.0f);
    EXPECT_LT(engine.timeTo100, stock.timeTo100 * 0.9f);
    // The stock exhaust holds the car near its 150 km/h; the top tier lets it run on.
    EXPECT_LE(stock.topSpeed, 155.0f);
    EXPECT_GT(exhaust.topSpeed, engine.topSpeed + 15.0f);
    EXPECT_LT(brakes.brakingDistance, stock.brakingDistance * 0.95f);
}

}  // namespace
}  // namespace cabbie::testkit
