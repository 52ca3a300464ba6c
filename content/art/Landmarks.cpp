/*
 * Models the large city and stunt pieces from simple solids and loose faces, and places them in
 * the scene. A kind picks both a mesh and a material list; the two meet by submesh number, so a
 * change to the SelectSubMesh calls must be matched in MaterialsOf. Meshes are built once and
 * shared, while objects are made per call. The barrier's arm and the crane's jib are child objects
 * modelled around their pivots, so they can turn on their own.
 */
#include "content/art/Landmarks.h"

#include <array>
#include <numbers>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace cabbie::art {

namespace {

constexpr float kQuarter = std::numbers::pi_v<float> * 0.5f;

Matrix4 Along(Vector3 at, Vector3 axis) {
    // Cylinders stand along +y; this lays one along `axis` (x or z) at `at`.
    Matrix4 m = glm::translate(Matrix4(1.0f), at);
    // A quarter turn about x takes +y to +z; the one below takes +y to +x. The turn applies before
    // the translation, so `at` is where the cylinder's local origin lands. The sign of `axis` is
    // ignored: -z gives the same as +z.
    if (axis.z != 0.0f) m = m * glm::rotate(Matrix4(1.0f), kQuarter, Vector3(1, 0, 0));
    if (axis.x != 0.0f) m = m * glm::rotate(Matrix4(1.0f), -kQuarter, Vector3(0, 0, 1));
    return m;
}

void Bridge(MeshBuilder& b) {
    // The centre lies half the deck's thickness down, which puts the road surface at y = 0.
    b.Box({0, -0.4f, 0}, {12, 0.8f, 10});
    b.SelectSubMesh(1);
    for (float x : {-5.8f, 5.8f}) {
        b.Box({x, 0.55f, 0}, {0.2f, 0.1f, 10});
        for (float z : {-4.5f, 0.0f, 4.5f}) b.Box({x, 0.25f, z}, {0.15f, 0.5f, 0.15f});
    }
}

void Warehouse(MeshBuilder& b) {
    b.Box({0, 4.5f, 0}, {18, 9, 30});
    b.SelectSubMesh(1);
    // Two roof slopes meeting over the middle, and the gable ends under them.
    b.Quad({-9.3f, 9, -15.2f}, {-9.3f, 9, 15.2f}, {0, 12.5f, 15.2f}, {0, 12.5f, -15.2f});
    b.Quad({9.3f, 9, 15.2f}, {9.3f, 9, -15.2f}, {0, 12.5f, -15.2f}, {0, 12.5f, 15.2f});
    // The roof overhangs the walls by 0.3 at the sides and 0.2 at the ends, so its underside shows
    // and needs a face of its own; the vertex order turns it downwards.
    b.Quad({-9.3f, 9, -15.2f}, {9.3f, 9, -15.2f}, {9.3f, 9, 15.2f}, {-9.3f, 9, 15.2f});  // eaves, from below
    // Back to the wall material for the gables, which continue the walls.
    b.SelectSubMesh(0);
    b.Triangle({-9, 9, 15}, {9, 9, 15}, {0, 12.5f, 15});
    b.Triangle({9, 9, -15}, {-9, 9, -15}, {0, 12.5f, -15});
    b.SelectSubMesh(2);
    b.Box({0, 2.5f, 15.05f}, {8, 5, 0.1f});  // loading door
}

void Crane(MeshBuilder& b) {
    for (float x : {-3.0f, 3.0f})
        for (float z : {-3.0f, 3.0f}) b.Box({x, 8, z}, {0.6f, 16, 0.6f});
    b.Box({0, 16.5f, 0}, {7, 1, 7});
    b.Box({0, 22, 0}, {2.2f, 10, 2.2f});
    b.SelectSubMesh(1);
    b.Box({0, 27.5f, -2}, {3, 3, 5});  // cab and machinery
}

void CraneJib(MeshBuilder& b) {
    // The origin is the slewing axis, so turning the object about y swings the beam, which runs
    // from z = -3 to 31.
    b.Box({0, 0, 14}, {1.4f, 1.4f, 34});
    b.Box({0, 0.5f, -8}, {3, 2.5f, 5});  // counterweight
    b.SelectSubMesh(1);
    // Hangs 12 m down from the beam; with the pivot at 31 m its end is 19 m above the crane's
    // foot.
    b.Box({0, -6, 28}, {0.1f, 12, 0.1f});  // hoist line
}

void Locomotive(MeshBuilder& b, bool carriage) {
    const float len = carriage ? 20.0f : 16.0f;
    b.Box({0, 2.4f, 0}, {3, 3.2f, len});
    b.SelectSubMesh(1);
    b.Box({0, 0.5f, 0}, {2.6f, 1.0f, len - 1.0f});  // bogies and frame
    b.SelectSubMesh(2);
    if (carriage) {
        // Six windows 3 m apart, centred from z = -7.5 to 7.5. The panes are 0.04 thick and
        // centred 0.01 outside the wall at 1.5, so they stand 0.03 proud instead of sharing its
        // plane.
        for (int i = 0; i < 6; ++i)
            for (float x : {-1.51f, 1.51f})
                b.Box({x, 2.9f, -7.5f + 3.0f * static_cast<float>(i)}, {0.04f, 1.0f, 1.8f});
    } else {
        b.Box({0, 3.0f, len * 0.5f + 0.01f}, {2.4f, 1.0f, 0.04f});  // windscreen
    }
}

void Aeroplane(MeshBuilder& b) {
    // Laid along z, local heights 0 to 36 become z = -18 to 18: the tail widens to a 2 m radius,
    // the tube runs from 6 to 30 and the nose narrows after it. The origin is on the fuselage's
    // axis, so the engines reach 2.5 m below it.
    b.SetTransform(Along({0, 0, -18}, {0, 0, 1}));
    b.Cone({0, 0, 0}, 1.0f, 2.0f, 6, 10);
    b.Cylinder({0, 6, 0}, 2.0f, 24, 10);
    b.Cone({0, 30, 0}, 2.0f, 0.4f, 6, 10);
    // Wings and fin are given in the object's own axes, so the lengthwise transform must go first.
    b.ResetTransform();
    b.SelectSubMesh(1);
    b.TaperedBox({0, -0.6f, 1}, {34, 6}, {34, 5}, 0.4f, {0, -0.5f});   // wings
    b.TaperedBox({0, 0.2f, -16}, {12, 3}, {12, 2.5f}, 0.25f, {0, -0.3f});  // tailplane
    b.TaperedBox({0, 1.5f, -15.5f}, {0.4f, 5}, {0.3f, 2.5f}, 6, {0, -1.8f});  // fin
    for (float x : {-7.0f, 7.0f}) {
        b.SetTransform(Along({x, -1.6f, 3}, {0, 0, 1}));
        b.Cylinder({0, -1.5f, 0}, 0.9f, 3.5f, 8);
        b.ResetTransform();
    }
}

void Balloon(MeshBuilder& b) {
    b.Sphere({0, 14, 0}, 8, 8, 12);
    // The skirt's top at 8.5 ends inside the sphere, which starts at y = 6, so no gap shows
    // between them.
    b.Cone({0, 4.5f, 0}, 1.2f, 4.5f, 4, 12);
    b.SelectSubMesh(1);
    b.Box({0, 0.6f, 0}, {1.6f, 1.2f, 1.6f});
    for (float x : {-0.7f, 0.7f})
        for (float z : {-0.7f, 0.7f}) b.Box({x, 2.9f, z}, {0.05f, 3.4f, 0.05f});
}

void Motorbike(MeshBuilder& b) {
    for (float z : {-0.75f, 0.75f}) {
        // Starting at x = -0.06 centres the 0.12 wide wheel, and an axle height equal to the
        // radius sets it on the ground.
        b.SetTransform(Along({-0.06f, 0.33f, z}, {1, 0, 0}));
        b.Cylinder({0, 0, 0}, 0.33f, 0.12f, 12);
        b.ResetTransform();
    }
    b.SelectSubMesh(1);
    b.TaperedBox({0, 0.45f, 0.05f}, {0.3f, 1.2f}, {0.26f, 0.8f}, 0.35f, {0, -0.1f});  // tank, engine
    b.Box({0, 0.85f, -0.35f}, {0.26f, 0.1f, 0.7f});  // seat
    b.Box({0, 0.75f, 0.65f}, {0.06f, 0.7f, 0.06f});  // fork
    b.Box({0, 1.08f, 0.62f}, {0.7f, 0.05f, 0.05f});  // bars
}

void Ramp(MeshBuilder& b) {
    // A wedge: sloped deck from the ground at -z to 2.5 m at +z.
    const float h = 2.5f;
    b.Quad({-2, 0, -4}, {2, 0, -4}, {2, h, 4}, {-2, h, 4}, {1, 2});  // deck (uv repeats)
    b.Quad({2, 0, 4}, {-2, 0, 4}, {-2, h, 4}, {2, h, 4});            // back wall
    b.Quad({-2, 0, -4}, {-2, 0, 4}, {2, 0, 4}, {2, 0, -4});          // underside
    b.Triangle({2, 0, -4}, {2, 0, 4}, {2, h, 4});                     // sides
    b.Triangle({-2, 0, 4}, {-2, 0, -4}, {-2, h, 4});
    b.SelectSubMesh(1);
    b.Box({0, h + 0.05f, 3.8f}, {4.1f, 0.1f, 0.4f});  // lip stripe
}

void StopMarker(MeshBuilder& b) {
    // A low open ring: outer wall facing out, inner wall facing in, a rim on top.
    const int n = 24;
    const float outer = 2.5f, inner = 2.2f, h = 0.35f;
    // Each step covers 15 degrees and adds four quads: outer wall, inner wall, rim and underside.
    // The last step ends at the full turn, where the first began, closing the ring.
    for (int i = 0; i < n; ++i) {
        const float a0 = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / n;
        const float a1 = 2 * std::numbers::pi_v<float> * static_cast<float>(i + 1) / n;
        auto p = [](float r, float a, float y) { return Vector3(std::cos(a) * r, y, std::sin(a) * r); };
        b.Quad(p(outer, a1, 0), p(outer, a0, 0), p(outer, a0, h), p(outer, a1, h));
        b.Quad(p(inner, a0, 0), p(inner, a1, 0), p(inner, a1, h), p(inner, a0, h));
        b.Quad(p(outer, a1, h), p(outer, a0, h), p(inner, a0, h), p(inner, a1, h));
        b.Quad(p(inner, a1, 0), p(inner, a0, 0), p(outer, a0, 0), p(outer, a1, 0));
    }
}

Mesh Make(LandmarkKind kind) {
    MeshBuilder b("landmark");
    switch (kind) {
        case LandmarkKind::BridgeDeck: Bridge(b); break;
        case LandmarkKind::Warehouse: Warehouse(b); break;
        case LandmarkKind::Crane: Crane(b); break;
        case LandmarkKind::BarrierPost:
            b.Box({0, 0.55f, 0}, {0.35f, 1.1f, 0.35f});
            b.SelectSubMesh(1);
            b.Box({0, 1.15f, 0}, {0.4f, 0.1f, 0.4f});
            break;
        case LandmarkKind::BarrierArm:
            // Six 1 m pieces, centred at x = 0.5 to 5.5, alternate between the two submeshes to
            // make the stripes. The hinge end is at x = 0.
            for (int i = 0; i < 6; ++i) {
                b.SelectSubMesh(i % 2);
                b.Box({0.5f + static_cast<float>(i), 0, 0}, {1.0f, 0.12f, 0.1f});
            }
            break;
        case LandmarkKind::Locomotive: Locomotive(b, false); break;
        case LandmarkKind::Carriage: Locomotive(b, true); break;
        case LandmarkKind::Aeroplane: Aeroplane(b); break;
        case LandmarkKind::Balloon: Balloon(b); break;
        case LandmarkKind::Motorbike: Motorbike(b); break;
        case LandmarkKind::Ramp: Ramp(b); break;
        case LandmarkKind::StopMarker: StopMarker(b); break;
    }
    return b.Build();
}

std::vector<std::shared_ptr<Material>> MaterialsOf(const ArtKit& k, LandmarkKind kind) {
    switch (kind) {
        case LandmarkKind::BridgeDeck: return {k.roadPlain, k.metal};
        case LandmarkKind::Warehouse: return {k.warehouseWall, k.roof, k.signBlue};
        case LandmarkKind::Crane: return {k.coneOrange, k.trim};
        case LandmarkKind::BarrierPost: return {k.coneWhite, k.signRed};
        case LandmarkKind::BarrierArm: return {k.signRed, k.coneWhite};
        case LandmarkKind::Locomotive: return {k.signRed, k.trim, k.carGlass};
        case LandmarkKind::Carriage: return {k.coneWhite, k.trim, k.carGlass};
        case LandmarkKind::Aeroplane: return {k.coneWhite, k.metal};
        case LandmarkKind::Balloon: return {k.accent, k.wood};
        case LandmarkKind::Motorbike: return {k.tyre, k.signRed};
        case LandmarkKind::Ramp: return {k.roadPlain, k.taxiPaint};
        case LandmarkKind::StopMarker: return {k.accent};
    }
    return {k.metal};
}

}  // namespace

std::shared_ptr<const Mesh> LandmarkMesh(LandmarkKind kind) {
    // The first call builds the meshes of all kinds; later calls only look one up. The enum value
    // is the index, so kLandmarkKindCount has to grow with the enum.
    static const auto all = [] {
        std::array<std::shared_ptr<const Mesh>, kLandmarkKindCount> out;
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = std::make_shared<const Mesh>(Make(static_cast<LandmarkKind>(i)));
        return out;
    }();
    return all[static_cast<std::size_t>(kind)];
}

GameObject& BuildLandmark(GameObject& parent, const ArtKit& kit, LandmarkKind kind,
                          Vector3 position, float yawDegrees) {
    // Indexed by the enum's value, so the order must match LandmarkKind.
    static constexpr const char* kNames[] = {"Bridge", "Warehouse", "Crane", "Barrier",
                                             "BarrierArm", "Locomotive", "Carriage", "Aeroplane",
                                             "Balloon", "Motorbike", "Ramp", "StopMarker"};
    GameObject& g = GameObject::Create(kNames[static_cast<int>(kind)], &parent.transform());
    g.transform().setLocalPosition(position);
    g.transform().setLocalRotation(math::Euler(0, yawDegrees, 0));
    auto& r = g.AddComponent<MeshRenderer>(LandmarkMesh(kind), MaterialsOf(kit, kind));
    if (kind == LandmarkKind::StopMarker) r.castShadows = false;
    if (kind == LandmarkKind::BarrierPost) {
        GameObject& arm = GameObject::Create("Arm", &g.transform());
        // Just outside the post, whose side is at x = 0.175, and below its cap; the level arm then
        // reaches x = 6.2.
        arm.transform().setLocalPosition({0.2f, 0.95f, 0});
        arm.AddComponent<MeshRenderer>(LandmarkMesh(LandmarkKind::BarrierArm),
                                       MaterialsOf(kit, LandmarkKind::BarrierArm));
    }
    if (kind == LandmarkKind::Crane) {
        GameObject& jib = GameObject::Create("Jib", &g.transform());
        jib.transform().setLocalPosition({0, 31.0f, 0});
        // The jib has no kind of its own, so its mesh is kept here, made with the first crane and
        // shared by later ones.
        static const auto jibMesh = [] {
            MeshBuilder b("crane jib");
            CraneJib(b);
            return std::make_shared<const Mesh>(b.Build());
        }();
        jib.AddComponent<MeshRenderer>(jibMesh, std::vector{kit.coneOrange, kit.trim});
    }
    return g;
}

GameObject& BuildWater(GameObject& parent, const ArtKit& kit, Vector3 position, Vector2 size) {
    GameObject& g = GameObject::Create("Water", &parent.transform());
    g.setTag("Water");
    g.transform().setLocalPosition(position);
    // Dividing by 10 relies on the plane primitive being 10 units across: a `size` of 300 by 50
    // gives scales 30 and 5. size.y runs along z.
    g.transform().setLocalScale({size.x / 10.0f, 1.0f, size.y / 10.0f});
    auto& r = g.AddComponent<MeshRenderer>(PrimitiveMesh(PrimitiveType::Plane), std::vector{kit.water});
    r.castShadows = false;
    return g;
}

}  // namespace cabbie::art
