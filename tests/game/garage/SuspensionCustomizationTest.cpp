// The suspension and camber sliders: first-visit values and read-outs, a change shown on the
// parked car and kept only when paid for, the sliders always on the car on display, and a car
// with no stance skipped.
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/store/Prefs.h"
#include "game/garage/CarStance.h"
#include "game/garage/SuspensionCustomization.h"
#include "game/menu/MainMenuManager.h"
#include "game/store/PlayerPrefManager.h"
#include "game/store/PrefKeys.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

using garage::CarStance;

class SuspensionTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
    MainMenuManager* menu = &GameObject::Create("Menu").AddComponent<MainMenuManager>();
    SuspensionCustomization* page = nullptr;
    // Indexed by car number like page->vehicles. The entry for car 6 is null and must not be
    // dereferenced.
    std::vector<CarStance*> cars;

    // The member pointer f lets one helper wire all three sliders. The range is set before the
    // listener is added, so setting it cannot call into the page.
    Slider& MakeSlider(const char* name, float lowest, float highest, void (SuspensionCustomization::*f)(float)) {
        Slider& s = GameObject::Create(name).AddComponent<Slider>();
        s.setMinValue(lowest);
        s.setMaxValue(highest);
        // The page itself, not the fixture: the world tears the sliders down after the
        // fixture's other members are gone.
        s.onValueChanged.AddListener([target = Ref<SuspensionCustomization>(*page), f](float v) {
            // The Ref gives null once the page is gone, so a slider that changes during teardown
            // does nothing.
            if (SuspensionCustomization* p = target.get()) (p->*f)(v);
        });
        return s;
    }

    void SetUp() override {
        GameObject& owner = GameObject::Create("Garage");
        // The page must not start before its sliders, labels and cars are assigned, so its owner
        // stays inactive until the end of SetUp.
        owner.SetActive(false);
        page = &owner.AddComponent<SuspensionCustomization>();
        page->MainMenuManagerScript = *menu;
        for (int car = 0; car < MainMenuManager::kCars; ++car) {
            // Car 6 has no stance to set: it is skipped.
            if (car == 6) {
                page->vehicles.emplace_back();
                // The empty entries keep both lists in step with the car numbers. Leaving them out
                // would shift cars 7 to 9 down by one.
                cars.push_back(nullptr);
                continue;
            }
            GameObject& root = GameObject::Create("Car" + std::to_string(car));
            CarStance& stance = root.AddComponent<CarStance>();
            GameObject& body = GameObject::Create("Body", &root.transform());
            body.transform().setLocalPosition({0.0f, 0.5f, 0.0f});
            stance.raised.emplace_back(body.transform());
            for (int w = 0; w < 4; ++w) stance.wheels[static_cast<std::size_t>(w)] = GameObject::Create("Wheel", &root.transform()).transform();
            page->vehicles.emplace_back(stance);
            cars.push_back(&stance);
        }
        page->Frontslider = MakeSlider("Front", 0.0f, 0.4f, &SuspensionCustomization::SetFrontSuspensionDistancesBySlider);
        page->Rearslider = MakeSlider("Rear", 0.0f, 0.4f, &SuspensionCustomization::SetRearSuspensionDistancesBySlider);
        page->Camberslider = MakeSlider("Camber", 0.0f, 10.0f, &SuspensionCustomization::SetCambersBySlider);
        page->Fronttext = GameObject::Create("FrontText").AddComponent<Text>();
        page->Reartext = GameObject::Create("RearText").AddComponent<Text>();
        page->Cambertext = GameObject::Create("CamberText").AddComponent<Text>();
        page->purchaseButton = GameObject::Create("Pay");
        page->camberPurchaseButton = GameObject::Create("PayCamber");
        page->NotEnoughCoinsMsg = GameObject::Create("NotEnough");
        page->NotEnoughCoinsMsg->SetActive(false);
        // Both message fields point to the same object here, so a test can tell that a message was
        // raised but not through which field.
        page->Camber_NotEnoughCoinsMsg = page->NotEnoughCoinsMsg;
        owner.SetActive(true);
        world.Frame();
    }
    // The frame is needed because the page takes over a new car while running, not at the moment
    // the counter changes.
    void Show(int car) {
        menu->carCounter = car;
        world.Frame();
    }
    // The fallback -1 matches no value expected here, so a key that was never written fails the
    // comparison.
    static float Stored(const std::string& key) { return Prefs::GetFloat(key, -1.0f); }
};

TEST_F(SuspensionTest, AFreshInstallStandsOnTheFirstVisitValues) {
    EXPECT_EQ(Prefs::GetInt(PrefKeys::FirstSusDB), 1);
    for (int car : {0, 9}) {
        EXPECT_FLOAT_EQ(Stored(PrefKeys::FSCar(car)), 0.1f);
        EXPECT_FLOAT_EQ(Stored(PrefKeys::RSCar(car)), 0.1f);
        EXPECT_FLOAT_EQ(Stored(PrefKeys::SCCar(car)), 3.0f);
    }
    EXPECT_FLOAT_EQ(page->Frontslider->value(), 0.1f);
    EXPECT_FLOAT_EQ(page->Camberslider->value(), 3.0f);
    EXPECT_FALSE(page->purchaseButton->activeSelf());
    page->Sus_Btn_Click();
    world.Frame();
    // The two read-outs use different scales: suspension 0.1 reads as 10.0, a hundred times the
    // value, and camber 3 reads as 30.0, ten times the value.
    EXPECT_EQ(page->Fronttext->text, "10.0");
    page->CamberChange_Btn_Click();
    world.Frame();
    EXPECT_EQ(page->Cambertext->text, "30.0");
    EXPECT_FLOAT_EQ(cars[0]->frontCamber(), 3.0f);
}

TEST_F(SuspensionTest, AChangeShowsOnTheCarAndIsKeptOnlyWhenPaidFor) {
    Show(2);
    page->Sus_Btn_Click();
    page->Rearslider->setValue(0.3f);
    // The pay button was hidden on the fresh page and appears once a slider has moved.
    EXPECT_TRUE(page->purchaseButton->activeSelf());
    EXPECT_FLOAT_EQ(cars[2]->rearSuspension(), 0.3f);
    EXPECT_GT(cars[2]->rearLift(), 0.0f);
    // Dropped: the car goes back to what is stored.
    page->NO_Btn_Click();
    EXPECT_FLOAT_EQ(cars[2]->rearSuspension(), 0.1f);
    EXPECT_FALSE(page->purchaseButton->activeSelf());

    // Paid with exactly the price: front and rear are both kept, even the one not moved.
    PlayerPrefManager::SetRemCash(SuspensionCustomization::kPrice);
    page->Sus_Btn_Click();
    // The value differs from the 0.3 that was dropped above, so the stored 0.25 can only come from
    // this edit.
    page->Rearslider->setValue(0.25f);
    page->Buy_SuspensionBtn_Click();
    EXPECT_EQ(PlayerPrefManager::GetCash(), 0);
    EXPECT_FLOAT_EQ(Stored(PrefKeys::RSCar(2)), 0.25f);
    EXPECT_FLOAT_EQ(Stored(PrefKeys::FSCar(2)), 0.1f);
    EXPECT_FLOAT_EQ(cars[2]->rearSuspension(), 0.25f);
    EXPECT_FALSE(page->ClickBool);
}

TEST_F(SuspensionTest, OneCoinShortKeepsNothingAndThePreviewStays) {
    Show(1);
    PlayerPrefManager::SetRemCash(SuspensionCustomization::kPrice - 1);
    page->CamberChange_Btn_Click();
    page->Camberslider->setValue(7.0f);
    // The same buy click serves suspension and camber. Here the camber page was opened last, so
    // the camber value is the one at stake.
    page->Buy_SuspensionBtn_Click();
    EXPECT_TRUE(page->Camber_NotEnoughCoinsMsg->activeSelf());
    EXPECT_EQ(PlayerPrefManager::GetCash(), SuspensionCustomization::kPrice - 1);
    EXPECT_FLOAT_EQ(Stored(PrefKeys::SCCar(1)), 3.0f);
    // The camber slider acts on the rear wheels too. The unpaid 7 stays on the car while the store
    // still holds 3.
    EXPECT_FLOAT_EQ(cars[1]->rearCamber(), 7.0f);
}

TEST_F(SuspensionTest, PayingOnCarBStoresCarBsValuesNotThoseEditedOnCarA) {
    // These are written after the page has set itself up, so it has to read the store when car 5
    // comes on display. Front and rear differ from each other and from the values of car 4, so any
    // mix-up shows.
    Prefs::SetFloat(PrefKeys::FSCar(5), 0.2f);
    Prefs::SetFloat(PrefKeys::RSCar(5), 0.05f);
    Show(4);
    page->Sus_Btn_Click();
    page->Frontslider->setValue(0.35f);
    page->Rearslider->setValue(0.35f);
    // Browsed on with the edit still open: the sliders take car 5's values.
    Show(5);
    EXPECT_FLOAT_EQ(page->Frontslider->value(), 0.2f);
    EXPECT_FLOAT_EQ(page->Rearslider->value(), 0.05f);
    EXPECT_FLOAT_EQ(cars[4]->frontSuspension(), 0.1f);  // car 4 back on its stored values
    PlayerPrefManager::SetRemCash(SuspensionCustomization::kPrice);
    // Only the front is moved after the switch. The purchase stores both values, so the rear has
    // to be car 5's own 0.05 and not the 0.35 left from editing car 4.
    page->Frontslider->setValue(0.15f);
    page->Buy_SuspensionBtn_Click();
    EXPECT_FLOAT_EQ(Stored(PrefKeys::FSCar(5)), 0.15f);
    EXPECT_FLOAT_EQ(Stored(PrefKeys::RSCar(5)), 0.05f);
    EXPECT_FLOAT_EQ(Stored(PrefKeys::FSCar(4)), 0.1f);
    EXPECT_FLOAT_EQ(Stored(PrefKeys::RSCar(4)), 0.1f);
}

TEST_F(SuspensionTest, ACarWithNoStanceIsSkipped) {
    Show(6);
    PlayerPrefManager::SetRemCash(SuspensionCustomization::kPrice);
    page->CamberChange_Btn_Click();
    page->Camberslider->setValue(5.0f);
    page->Buy_SuspensionBtn_Click();
    // The value is paid for and stored even though there is no car to show it on.
    EXPECT_FLOAT_EQ(Stored(PrefKeys::SCCar(6)), 5.0f);
    // There is no check after this call. It goes through the cars again, and the test passes if
    // the empty entry causes no failure.
    page->SetUp();
}

TEST(CarStance, TheBodyRidesOnTheTravelAndTheWheelsLeanWithTheCamber) {
    testkit::TestWorld world;
    GameObject& root = GameObject::Create("Car");
    CarStance& stance = root.AddComponent<CarStance>();
    GameObject& body = GameObject::Create("Body", &root.transform());
    body.transform().setLocalPosition({0.0f, 0.5f, 0.0f});
    GameObject& nose = GameObject::Create("Nose", &root.transform());
    nose.transform().setLocalPosition({0.0f, 0.5f, 2.0f});
    // The two parts start at the same height, but the nose is 2 m further forward. A level lift
    // moves them equally, while a tilt gives them different heights.
    stance.raised = {body.transform(), nose.transform()};
    for (int w = 0; w < 4; ++w) stance.wheels[static_cast<std::size_t>(w)] = GameObject::Create("Wheel", &root.transform()).transform();
    stance.wheelBase = 2.6f;

    stance.SetFrontSuspensionDistances(0.3f);
    stance.SetRearSuspensionDistances(0.3f);
    // Half the extra 0.2 m of travel: 0.1 m higher, level.
    EXPECT_NEAR(body.transform().localPosition().y, 0.6f, 1e-5f);
    // Both parts rise from 0.5 to 0.6, which shows that equal travel at front and rear causes no
    // tilt.
    EXPECT_NEAR(nose.transform().localPosition().y, 0.6f, 1e-5f);
    // The front stays at 0.3 while the rear drops to 0.1, so the car tilts and the part further
    // forward ends up higher.
    stance.SetRearSuspensionDistances(0.1f);
    EXPECT_GT(nose.transform().localPosition().y, body.transform().localPosition().y);  // nose up
    stance.SetFrontSuspensionDistances(0.1f);
    // With both ends back at 0.1 the body has to return to its starting height, with nothing left
    // over from the earlier settings.
    EXPECT_NEAR(body.transform().localPosition().y, 0.5f, 1e-5f);

    stance.SetFrontCambers(4.0f);
    // Turning the up vector by the wheel's rotation gives the direction of its top. The x part is
    // the sine of the lean, about 0.07 for 4 degrees.
    const Vector3 upLeft = stance.wheels[0]->localRotation() * math::kUp;
    const Vector3 upRight = stance.wheels[1]->localRotation() * math::kUp;
    // The tops lean inwards: towards +x on the left wheel, -x on the right.
    EXPECT_NEAR(upLeft.x, std::sin(glm::radians(4.0f)), 1e-4f);
    EXPECT_NEAR(upRight.x, -std::sin(glm::radians(4.0f)), 1e-4f);
    // Only the front camber was set, so this rear wheel must not have turned at all and is
    // compared without a tolerance.
    EXPECT_EQ(stance.wheels[2]->localRotation(), math::Identity());
}

}  // namespace
}  // namespace cabbie
