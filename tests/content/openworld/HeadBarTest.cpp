// The bar over a pedestrian the player fights: hidden until the fight, showing its hit points
// and facing the camera during it, gone when the fight ends however it ends.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "content/art/ArtKit.h"
#include "content/openworld/OpenWorldPeople.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "game/openworld/Fight.h"
#include "game/openworld/Health.h"
#include "tests/support/TestWorld.h"

namespace cabbie::openworld {
namespace {

struct Fought {
    testkit::TestWorld world;
    GameObject& walker;
    Fight& fight;
    Health& hp;
    Camera& eye;

    Fought()
        : walker(Instantiate(PedestrianTemplates(std::make_shared<art::ArtKit>())[2], Vector3(0.0f), math::Euler(0.0f, 40.0f, 0.0f))),
          fight(*walker.GetComponent<Fight>()),
          hp(*walker.GetComponent<Health>()),
          eye(MakeEye()) {
        GameObject::Create("Road").AddComponent<BoxCollider>(Vector3(60.0f, 1.0f, 60.0f), Vector3(0.0f, -0.5f, 0.0f));
        world.Run(0.2);
    }
    static Camera& MakeEye() {
        GameObject& g = GameObject::Create("MainCamera");
        g.setTag("MainCamera");
        g.transform().SetPositionAndRotation({3.0f, 2.5f, -5.0f}, math::Euler(10.0f, -30.0f, 0.0f));
        return g.AddComponent<Camera>();
    }
    GameObject& bar() const { return *hp.healthSliderHolder; }
    // The player's first blow: the pedestrian is provoked, then hurt.
    void Hit() {
        if (!fight.fight) fight.ReadyForFight();
        hp.Damage(5);
        world.Frame();
    }
};

TEST(HeadBar, ShowsAFoughtPedestriansHitPointsFacingTheCamera) {
    Fought f;
    EXPECT_FALSE(f.bar().activeInHierarchy());
    f.hp.Damage(5);  // hurt outside a fight (no blow of the player's): still no bar
    f.world.Frame();
    EXPECT_FALSE(f.bar().activeInHierarchy());
    f.hp.HealFully();

    f.Hit();
    ASSERT_TRUE(f.bar().activeInHierarchy());
    const Slider* slider = f.hp.healthSlider.get();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->maxValue(), 30.0f);
    EXPECT_EQ(slider->value(), 25.0f);
    f.Hit();
    EXPECT_EQ(slider->value(), 20.0f);
    // Over the head, square to the screen.
    EXPECT_GT(f.bar().transform().position().y, 1.9f);
    EXPECT_LT(glm::length(f.bar().transform().forward() - f.eye.transform().forward()), 1e-4f);
}

TEST(HeadBar, GoesWhenTheFightEnds) {
    const struct {
        const char* how;
        std::function<void(Fought&)> end;
    } cases[] = {
        {"beaten", [](Fought& f) { while (f.hp.currentHp > 0) f.Hit(); }},
        {"beaten below zero", [](Fought& f) { f.hp.Damage(f.hp.currentHp + 2); }},
        {"the fight called off", [](Fought& f) { f.fight.fight = false; }},
        {"run over", [](Fought& f) { f.fight.RunOver(50.0f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Fought f;
        f.Hit();
        ASSERT_TRUE(f.bar().activeInHierarchy());
        c.end(f);
        f.world.Frame();
        EXPECT_FALSE(f.bar().activeSelf());
    }
}

}  // namespace
}  // namespace cabbie::openworld
