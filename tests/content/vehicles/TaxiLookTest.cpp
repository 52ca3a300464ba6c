// The taxi in play wears what the garage stored for it: paint, tint, rims, the plate's design
// and text, and stands on its stored suspension and camber.
#include <gtest/gtest.h>

#include "content/art/PlateTexture.h"
#include "content/vehicles/DrivableCar.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiModule.h"
#include "game/garage/TaxiTuning.h"
#include "game/store/PrefKeys.h"
#include "packages/vehicle/VehicleController.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

// All choices are stored under car 4 before the car is spawned, and one frame is run after
// GetSetCarColor is attached. A value read at the spawn and one read by the component are then
// both in place when the checks begin.
TEST(TaxiLook, TheTaxiWearsAndStandsOnItsStoredChoices) {
    testkit::TestWorld world;
    UiModule& ui = world.engine().EnsureModule<UiModule>();
    // The expected plate is drawn with this text system further down, so without it there is
    // nothing to compare with.
    ASSERT_TRUE(ui.textSystem().available());
    constexpr int kCar = 4;
    Prefs::SetInt(PrefKeys::Car, kCar);
    Prefs::SetInt(PrefKeys::PaintApplied(kCar), 2);
    Prefs::SetInt(PrefKeys::RimColorApplied(kCar), 3);
    Prefs::SetInt(PrefKeys::NmPCar(kCar), 9);
    Prefs::SetString(PrefKeys::NPTextDB, "CAB 42");
    // 0.25 differs from the 0.1 expected at the rear, so the wheel loop can tell which axle took
    // the stored value.
    Prefs::SetFloat(PrefKeys::FSCar(kCar), 0.25f);
    Prefs::SetFloat(PrefKeys::SCCar(kCar), 6.0f);
    art::ArtKit kit;
    const DrivableCar taxi = SpawnGarageCar(kit, kCar, Vector3(0.0f, 1.0f, 0.0f));
    taxi.root().AddComponent<garage::GetSetCarColor>().vehicle = *taxi.controller;
    world.Frame();

    const garage::CarColours colours = GarageCarColours(kCar);
    EXPECT_EQ(taxi.rig.materials.paint->color, colours.paints[2]);
    EXPECT_EQ(taxi.rig.materials.rim->color, colours.rims[3]);
    ASSERT_NE(taxi.rig.materials.plate->mainTexture, nullptr);
    // Drawn afresh from the same design number and text, then compared pixel for pixel.
    const Bitmap expected = art::MakePlateWithText(ui.textSystem(), 9, "CAB 42", Vector3(ColorFromHex(0xFFFFFF)));
    EXPECT_EQ(taxi.rig.materials.plate->mainTexture->pixels, expected.pixels);
    EXPECT_FLOAT_EQ(taxi.controller->frontCamber(), 6.0f);
    EXPECT_FLOAT_EQ(taxi.controller->rearCamber(), 6.0f);
    // The stored suspension distance belongs to the front wheels alone, whereas the single stored
    // camber is expected on both axles.
    for (const VehicleController::Wheel& w : taxi.controller->wheels())
        EXPECT_FLOAT_EQ(w.collider->suspensionDistance, w.front ? 0.25f : 0.1f);
}

}  // namespace
}  // namespace cabbie
