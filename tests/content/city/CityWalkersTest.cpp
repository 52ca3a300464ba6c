// The city's pedestrians: spread over the sidewalks, each walking its loop with the walk clip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/art/FigureAnimations.h"
#include "content/city/CityWalkers.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "game/citylife/StreetWalker.h"
#include "tests/content/city/CityFixture.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

// Metres from `p` to the nearest sidewalk's centre line (xz plane).
float ToSidewalk(const city::CityPlan& plan, Vector3 p) {
    float best = std::numeric_limits<float>::infinity();
    for (const city::Sidewalk& s : plan.sidewalks)
        for (std::size_t i = 1; i < s.line.size(); ++i) {
            const Vector2 a{s.line[i - 1].x, s.line[i - 1].z}, b{s.line[i].x, s.line[i].z}, q{p.x, p.z};
            const Vector2 ab = b - a;
            const float t = std::clamp(glm::dot(q - a, ab) / std::max(1e-6f, glm::dot(ab, ab)), 0.0f, 1.0f);
            best = std::min(best, glm::length(q - (a + ab * t)));
        }
    return best;
}

TEST(CityWalkers, ThirtyPeopleWalkTheirSidewalkLoopsWithTheWalkClip) {
    testkit::TestWorld world;
    const city::CityPlan& plan = testkit::SharedCity();
    art::ArtKit kit;
    GameObject& parent = GameObject::Create("Pedestrians");
    ASSERT_EQ(city::BuildCityWalkers(plan, kit, parent.transform()), 30);

    std::vector<StreetWalker*> walkers;
    for (StreetWalker* w : parent.GetComponentsInChildren<StreetWalker>()) walkers.push_back(w);
    ASSERT_EQ(walkers.size(), 30u);
    std::vector<Vector3> from;
    for (StreetWalker* w : walkers) {
        ASSERT_GE(w->route.wayPointList.size(), 3u);
        // The loop runs out and back: its last point is where its second stands.
        EXPECT_LT(glm::length(w->route.wayPointList[1]->position() - w->route.wayPointList.back()->position()), 1e-3f);
        for (const auto& p : w->route.wayPointList) EXPECT_LT(ToSidewalk(plan, p->position()), 0.5f);
        from.push_back(w->transform().position());
    }
    // Walked 5 s, the way summed frame by frame (a walker may turn at its walkway's end).
    std::vector<float> walked(walkers.size(), 0.0f);
    std::vector<Vector3> last = from;
    for (int frame = 0; frame < 150; ++frame) {
        world.Frame(1.0 / 30.0);
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            walked[i] += glm::length(walkers[i]->transform().position() - last[i]);
            last[i] = walkers[i]->transform().position();
        }
    }
    float spread = 0.0f;
    for (std::size_t i = 0; i < walkers.size(); ++i) {
        const Vector3 at = walkers[i]->transform().position();
        // 5 s at 1.4 m/s, less a frame's pause at each point passed.
        EXPECT_GT(walked[i], 6.0f) << walkers[i]->gameObject().name();
        EXPECT_LT(walked[i], 7.01f);
        EXPECT_LT(ToSidewalk(plan, at), 0.5f) << "stays on the sidewalk";
        const Animator* animator = walkers[i]->GetComponent<Animator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_FLOAT_EQ(animator->GetFloat("Forward"), art::kWalkForward);
        spread = std::max(spread, glm::length(from[i] - from[0]));
    }
    EXPECT_GT(spread, 500.0f) << "spread over the city, not in one street";
}

}  // namespace
}  // namespace cabbie
