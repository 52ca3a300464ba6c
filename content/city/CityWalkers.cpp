/*
 * Puts walking figures on sidewalks picked evenly from those long enough. Each chosen line is
 * resampled into spaced points, which become waypoint objects running out and back, and a figure
 * with its animator is set down on one of them. The waypoints hang under a route object beside the
 * walker, not under the walker, so they stay put while it moves. The finished route is moved into
 * the StreetWalker last, after the start point has been read from it.
 */
#include "content/city/CityWalkers.h"

#include <string>
#include <vector>

#include "content/art/FigureAnimations.h"
#include "content/art/Figures.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "game/citylife/StreetWalker.h"

namespace cabbie::city {

namespace {

float LineLength(const std::vector<Vector3>& line) {
    float length = 0.0f;
    for (std::size_t i = 1; i < line.size(); ++i) length += glm::length(line[i] - line[i - 1]);
    return length;
}

// Points every `spacing` metres along the line, its ends included.
std::vector<Vector3> Resample(const std::vector<Vector3>& line, float spacing) {
    std::vector<Vector3> out{line.front()};
    // Distance covered since the last point, kept across corners. With spacing 8 and two 10 m
    // segments, the first gives a point at 8 and carries 2, so the second gives one at 6 and
    // carries 4. The spacing must be above zero or the inner loop never ends.
    float carried = 0.0f;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vector3 a = line[i - 1], b = line[i];
        const float segment = glm::length(b - a);
        float s = spacing - carried;
        for (; s < segment; s += spacing) out.push_back(a + (b - a) * (s / segment));
        carried = segment - (s - spacing);
    }
    if (glm::length(out.back() - line.back()) > 0.5f) out.push_back(line.back());
    return out;
}

// The same number always gives the same look, and the combination repeats only after 40 numbers.
art::FigureLook LookOf(int n) {
    art::FigureLook look{n % 5, (n * 3 + 2) % 8, (n * 5 + 1) % 8, (n * 7) % 5};
    look.body = n % 2 == 0 ? art::Body::kWoman : art::Body::kMan;
    return look;
}

}  // namespace

int BuildCityWalkers(const CityPlan& plan, const art::ArtKit& kit, Transform& parent, const WalkerOptions& options) {
    std::vector<const Sidewalk*> walkways;
    for (const Sidewalk& s : plan.sidewalks)
        if (s.line.size() >= 2 && LineLength(s.line) >= options.minWalkway) walkways.push_back(&s);
    if (walkways.empty() || options.count <= 0) return 0;
    // Spread over the whole city: every n-th walkway in plan order.
    const std::size_t stride = std::max<std::size_t>(1, walkways.size() / static_cast<std::size_t>(options.count));
    int made = 0;
    art::OnFootAnimators animators;
    // With 100 walkways for 30 people the stride is 3, so indices 0 to 87 are used. With fewer
    // walkways than people the stride is 1 and the walkways run out first.
    for (std::size_t w = 0; w < walkways.size() && made < options.count; w += stride, ++made) {
        const std::vector<Vector3> out = Resample(walkways[w]->line, options.pointSpacing);
        GameObject& route = GameObject::Create("Walkway" + std::to_string(made), &parent);
        WaypointRoute loop;
        loop.speed = options.speed;
        // Out along the walkway and back: the loop closes on its first point.
        auto point = [&](Vector3 at) {
            GameObject& p = GameObject::Create("Point", &route.transform());
            p.transform().setPosition(at);
            loop.wayPointList.emplace_back(p.transform());
        };
        for (const Vector3& p : out) point(p);
        // Skips both ends, which the loop already holds: four points give 0 1 2 3 2 1.
        for (std::size_t i = out.size() - 1; i-- > 1;) point(out[i]);

        GameObject& walker = GameObject::Create("Pedestrian" + std::to_string(made), &parent);
        // Each starts somewhere along its loop, so the people do not all turn at once.
        const std::size_t start = static_cast<std::size_t>(made * 7) % loop.wayPointList.size();
        walker.transform().setPosition(loop.wayPointList[start]->position());
        loop.currentWayPoint = static_cast<int>(start);
        GameObject& body = GameObject::Create("Body", &walker.transform());
        const art::FigureRig rig = art::BuildFigure(body, kit, LookOf(made));
        auto& animator = walker.AddComponent<Animator>();
        animator.SetController(animators.For(rig, walker));
        animator.cullWhenUnseen = true;  // extras: nothing reads their limbs
        animator.SetBool("OnGround", true);
        animator.SetFloat("Forward", art::kWalkForward);
        walker.AddComponent<StreetWalker>().route = std::move(loop);
    }
    return made;
}

}  // namespace cabbie::city
