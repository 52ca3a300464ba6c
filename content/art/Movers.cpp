/*
 * Builds moving scenery from primitive shapes and hangs each piece as a drawn child under the
 * caller's object. The mesh functions sort geometry into numbered submeshes and the Build
 * functions list kit materials in the same order, so the two must change together. Fixed shapes
 * sit in function-local statics, made on first use and then shared; the barrier arm is made anew
 * per call because its length varies.
 */
#include "content/art/Movers.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace cabbie::art {

namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> * 0.5f;

// Hangs the mesh on a new child named after it. Material i colours submesh i, so the list must
// follow the SelectSubMesh numbers.
void Draw(GameObject& parent, const std::shared_ptr<const Mesh>& mesh, std::vector<std::shared_ptr<Material>> materials) {
    GameObject& g = GameObject::Create(mesh->name, &parent.transform());
    g.AddComponent<MeshRenderer>(mesh, std::move(materials));
}

// Submeshes: 0 paint, 1 white band, 2 glass, 3 metal (roof, bogies).
std::shared_ptr<const Mesh> TrainMesh(bool locomotive) {
    MeshBuilder b(locomotive ? "Locomotive" : "Coach");
    const float half = kTrainCarLength * 0.5f;
    b.Box({0, 2.0f, 0}, {2.9f, 2.6f, kTrainCarLength});
    b.SelectSubMesh(1);
    // At 2.94 m against the body's 2.9 m the band stands 2 cm proud on each side, so the two
    // surfaces never share a plane.
    b.Box({0, 1.45f, 0}, {2.94f, 0.35f, kTrainCarLength - 0.2f});
    b.SelectSubMesh(2);
    if (locomotive) {
        b.Box({0, 2.55f, half - 0.05f}, {2.4f, 0.9f, 0.12f});  // the driver's windscreen
        for (float x : {-1.46f, 1.46f}) b.Box({x, 2.55f, half - 1.4f}, {0.06f, 0.8f, 1.6f});
    } else {
        // With half = 8 the panes centre on -6.4, -4.3 and so on to 6.2: seven a side, the last
        // ending at 6.95, short of the coach's end.
        for (float z = -half + 1.6f; z < half - 1.0f; z += 2.1f)
            for (float x : {-1.46f, 1.46f}) b.Box({x, 2.45f, z}, {0.06f, 0.9f, 1.5f});
    }
    b.SelectSubMesh(3);
    b.Box({0, 3.35f, 0}, {2.6f, 0.15f, kTrainCarLength - 0.4f});
    for (float z : {-half + 2.5f, half - 2.5f}) {
        b.Box({0, 0.5f, z}, {2.2f, 0.55f, 2.6f});
        // The turn about z lays the cylinders across the train and makes local x the height: 0.45
        // equals their radius, so they rest on y = 0.
        b.SetTransform(glm::rotate(Matrix4(1.0f), kQuarterTurn, Vector3(0, 0, 1)));
        for (float dz : {-0.8f, 0.8f}) b.Cylinder({0.45f, -1.2f, z + dz}, 0.45f, 2.4f, 10);  // axles across
        b.ResetTransform();
    }
    if (locomotive) b.Box({0, 3.6f, -2.0f}, {0.8f, 0.4f, 3.0f});  // the pantograph housing
    return std::make_shared<Mesh>(b.Build());
}

// Submeshes: 0 white body, 1 blue tail and engines, 2 glass.
std::shared_ptr<const Mesh> AirlinerMesh() {
    MeshBuilder b("Airliner");
    // The turn about x sends local y to +Z, so these pieces are written as heights: tail -18 to
    // -14, tube to 12, nose to 16, 34 m in all.
    b.SetTransform(glm::rotate(Matrix4(1.0f), kQuarterTurn, Vector3(1, 0, 0)));
    b.Cylinder({0, -14.0f, 0}, 2.0f, 26.0f, 12);        // fuselage along +Z
    b.Cone({0, 12.0f, 0}, 2.0f, 0.4f, 4.0f, 12);        // nose
    b.Cone({0, -18.0f, 0}, 0.5f, 2.0f, 4.0f, 12);       // tail cone
    b.ResetTransform();
    b.Box({0, -0.6f, 1.0f}, {32.0f, 0.3f, 4.5f});        // wings
    b.Box({0, 0.4f, -15.5f}, {11.0f, 0.2f, 2.5f});       // tailplane
    b.SelectSubMesh(1);
    b.TaperedBox({0, 1.6f, -15.0f}, {0.35f, 5.0f}, {0.3f, 2.5f}, 5.5f, {0.0f, -2.0f});  // fin
    b.SetTransform(glm::rotate(Matrix4(1.0f), kQuarterTurn, Vector3(1, 0, 0)));
    // Under this turn local z becomes negated height: 1.5 hangs the engines at y = -1.5, below the
    // wings.
    for (float x : {-5.5f, 5.5f}) b.Cylinder({x, -1.0f, 1.5f}, 0.9f, 3.6f, 10);  // engines
    b.ResetTransform();
    b.SelectSubMesh(2);
    b.Box({0, 0.9f, 14.2f}, {2.2f, 0.6f, 1.2f});  // cockpit
    for (float x : {-2.0f, 2.0f}) b.Box({x, 0.6f, 0}, {0.05f, 0.35f, 22.0f});  // window rows
    return std::make_shared<Mesh>(b.Build());
}

// Submeshes: 0 red, 1 white, 2 yellow (the envelope's gores in turn), 3 wicker, 4 ropes.
std::shared_ptr<const Mesh> BalloonMesh() {
    MeshBuilder b("Balloon");
    constexpr int kGores = 12;
    constexpr float kRadius = 8.0f, kCentre = 15.0f;
    for (int g = 0; g < kGores; ++g) {
        // Twelve gores divide evenly by three colours, so the last gore also differs from the
        // first beside it.
        b.SelectSubMesh(g % 3);
        const float a0 = 2.0f * std::numbers::pi_v<float> * static_cast<float>(g) / kGores;
        const float a1 = 2.0f * std::numbers::pi_v<float> * static_cast<float>(g + 1) / kGores;
        // Latitude rings from the crown down to the neck, which narrows into a cone.
        constexpr int kRings = 7;
        auto at = [&](int ring, float a) {
            const float t = static_cast<float>(ring) / kRings;  // 0 crown .. 1 neck
            const float polar = t * std::numbers::pi_v<float> * 0.78f;
            float r = kRadius * std::sin(polar), y = kCentre + kRadius * std::cos(polar);
            // The neck leaves the sphere: ring 6 has a radius of about 6.9 at y = 11, and ring 7
            // is pulled in to 1.3 at y = 5.8.
            if (ring == kRings) r = 1.3f, y = kCentre - kRadius * 1.15f;
            return Vector3(r * std::cos(a), y, r * std::sin(a));
        };
        for (int ring = 0; ring < kRings; ++ring) {
            const Vector3 p00 = at(ring, a0), p01 = at(ring, a1), p10 = at(ring + 1, a0), p11 = at(ring + 1, a1);
            b.Triangle(p00, p01, p10);
            b.Triangle(p10, p01, p11);
        }
    }
    b.SelectSubMesh(3);
    b.Box({0, 0.55f, 0}, {1.4f, 1.1f, 1.4f});
    b.SelectSubMesh(4);
    for (float x : {-0.65f, 0.65f})
        for (float z : {-0.65f, 0.65f}) b.Box({x, 2.4f, z}, {0.05f, 2.6f, 0.05f});
    return std::make_shared<Mesh>(b.Build());
}

}  // namespace

void BuildTrainCar(GameObject& parent, const ArtKit& kit, bool locomotive) {
    static const auto loco = TrainMesh(true), coach = TrainMesh(false);
    Draw(parent, locomotive ? loco : coach, {kit.signRed, kit.coneWhite, kit.carGlass, kit.metal});
}

void BuildAirliner(GameObject& parent, const ArtKit& kit) {
    static const auto mesh = AirlinerMesh();
    Draw(parent, mesh, {kit.coneWhite, kit.signBlue, kit.carGlass});
}

void BuildBalloon(GameObject& parent, const ArtKit& kit) {
    static const auto mesh = BalloonMesh();
    Draw(parent, mesh, {kit.signRed, kit.coneWhite, kit.taxiPaint, kit.wood, kit.trim});
}

void BuildBarrierArm(GameObject& parent, const ArtKit& kit, float length, bool towardMinusX) {
    MeshBuilder b("BarrierArm");
    constexpr float kStripe = 0.8f;
    const float sign = towardMinusX ? -1.0f : 1.0f;
    int n = 0;
    for (float x = 0.0f; x < length; x += kStripe, ++n) {
        b.SelectSubMesh(n % 2);
        // The last stripe is cut to fit: a 2 m arm gets 0.8, 0.8 and 0.4 m. The sign shifts only
        // the centres, so sizes stay positive.
        const float piece = std::min(kStripe, length - x);
        b.Box({sign * (x + piece * 0.5f), 0.0f, 0.0f}, {piece, 0.12f, 0.1f});
    }
    Draw(parent, std::make_shared<Mesh>(b.Build()), {kit.signRed, kit.coneWhite});
}

// The arm's mesh is centred on y = 0, so the caller has to raise it by kBarrierPivotHeight to meet
// this post's top.
void BuildBarrierPost(GameObject& parent, const ArtKit& kit) {
    static const auto mesh = [] {
        MeshBuilder b("BarrierPost");
        b.Box({0, kBarrierPivotHeight * 0.5f, 0}, {0.25f, kBarrierPivotHeight, 0.25f});
        b.SelectSubMesh(1);
        b.Box({0, kBarrierPivotHeight + 0.55f, 0}, {0.5f, 0.5f, 0.08f});  // the warning lights' board
        return std::make_shared<Mesh>(b.Build());
    }();
    Draw(parent, mesh, {kit.metal, kit.signRed});
}

}  // namespace cabbie::art
