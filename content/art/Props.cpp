/*
 * Builds street props from primitive shapes and places them under a parent object. BuildProp takes
 * the shape from PropMesh and the surfaces from MaterialsOf; PropMesh fills a process-wide table
 * through MakeProp on first use and then hands out the shared meshes. The numeric order of
 * PropKind indexes both the mesh table and the name list, so a new kind must be added to each at
 * the same position.
 */
#include "content/art/Props.h"

#include <array>
#include <numbers>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace cabbie::art {

namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;

Mesh MakeProp(PropKind kind) {
    MeshBuilder b("prop");
    switch (kind) {
        case PropKind::Tree:
            b.Cylinder({0, 0, 0}, 0.16f, 1.6f, 6);
            b.SelectSubMesh(1);
            // The crown starts at 1.3 m, inside the 1.6 m trunk, and the upper cone at 2.6 m,
            // inside the lower one that ends at 3.7 m, so no gap shows.
            b.Cone({0, 1.3f, 0}, 1.4f, 0.0f, 2.4f, 7);
            b.Cone({0, 2.6f, 0}, 1.0f, 0.0f, 1.9f, 7);
            break;
        case PropKind::TreeRound:
            b.Cylinder({0, 0, 0}, 0.18f, 1.9f, 6);
            b.SelectSubMesh(1);
            b.Sphere({0, 2.9f, 0}, 1.5f, 4, 7);
            break;
        case PropKind::Cone:
            b.Box({0, 0.02f, 0}, {0.42f, 0.04f, 0.42f});
            // The orange parts leave room for the white band: this one ends at height 0.28 with
            // radius 0.11, where the band starts, and the band ends at 0.45 with radius 0.075,
            // where the tip starts.
            b.Cone({0, 0.04f, 0}, 0.17f, 0.11f, 0.24f, 10);
            b.Cone({0, 0.45f, 0}, 0.075f, 0.03f, 0.27f, 10);
            b.SelectSubMesh(1);
            b.Cone({0, 0.28f, 0}, 0.11f, 0.075f, 0.17f, 10);
            break;
        case PropKind::SignStop:
        case PropKind::SignInfo:
            b.Cylinder({0, 0, 0}, 0.04f, 2.2f, 6);
            // The quarter turn lays the shapes' y axis along z, so the 0.04 thickness spans z
            // -0.09 to -0.05, just clear of the pole's 0.04 radius.
            b.SelectSubMesh(1);
            // The face stands upright at the top of the pole, towards the road (-z).
            b.SetTransform(glm::translate(Matrix4(1.0f), {0, 2.1f, -0.07f}) *
                           glm::rotate(Matrix4(1.0f), kHalfTurn * 0.5f, Vector3(1, 0, 0)));
            if (kind == PropKind::SignStop)
                b.Cylinder({0, -0.02f, 0}, 0.36f, 0.04f, 8);  // an octagon
            else
                b.Box({0, 0, 0}, {0.7f, 0.04f, 0.5f});
            break;
        case PropKind::Coin:
            b.SetTransform(glm::rotate(Matrix4(1.0f), kHalfTurn * 0.5f, Vector3(1, 0, 0)));
            b.Cylinder({0, -0.05f, 0}, 0.45f, 0.1f, 14);
            // Narrower but thicker than the disc, so it stands out 0.02 on both faces. The coin is
            // centred on the origin and reaches 0.45 below it.
            b.Cylinder({0, -0.07f, 0}, 0.30f, 0.14f, 14);
            break;
        case PropKind::Chest:
            b.Box({0, 0.3f, 0}, {1.0f, 0.6f, 0.65f});
            b.SelectSubMesh(1);
            // The bands are slightly larger than the wood (0.67 against 0.65 deep), which keeps
            // their faces from coinciding and flickering.
            for (float x : {-0.35f, 0.35f}) b.Box({x, 0.31f, 0}, {0.08f, 0.62f, 0.67f});
            b.Box({0, 0.45f, 0.33f}, {0.16f, 0.18f, 0.04f});  // lock plate
            break;
        case PropKind::ChestLid:
            // Hinged along the back edge (z = 0), lid reaching forwards.
            b.TaperedBox({0, 0, 0.325f}, {1.0f, 0.65f}, {0.9f, 0.4f}, 0.25f);
            b.SelectSubMesh(1);
            for (float x : {-0.35f, 0.35f})
                b.TaperedBox({x, 0, 0.325f}, {0.08f, 0.67f}, {0.08f, 0.42f}, 0.26f);
            break;
        case PropKind::StreetLamp:
            b.Cylinder({0, 0, 0}, 0.08f, 5.0f, 6);
            b.Box({0, 4.95f, 0.5f}, {0.08f, 0.08f, 1.0f});
            b.SelectSubMesh(1);
            // Its top, 4.85 + 0.06 = 4.91, meets the underside of the arm, 4.95 - 0.04.
            b.Box({0, 4.85f, 0.95f}, {0.3f, 0.12f, 0.45f});
            break;
        case PropKind::GuideArrow:
            // Raised 5 cm so that it does not fight with a road surface at y = 0.
            b.Quad({-1, 0.05f, 1.5f}, {1, 0.05f, 1.5f}, {1, 0.05f, -1.5f}, {-1, 0.05f, -1.5f}, {1, 1});
            break;
    }
    return b.Build();
}

// Position in the list is the submesh number: entry 0 covers what MakeProp adds before
// SelectSubMesh(1), entry 1 what follows.
std::vector<std::shared_ptr<Material>> MaterialsOf(const ArtKit& k, PropKind kind) {
    switch (kind) {
        case PropKind::Tree: return {k.trunk, k.leavesDark};
        case PropKind::TreeRound: return {k.trunk, k.leaves};
        case PropKind::Cone: return {k.coneOrange, k.coneWhite};
        case PropKind::SignStop: return {k.metal, k.signRed};
        case PropKind::SignInfo: return {k.metal, k.signBlue};
        case PropKind::Coin: return {k.coinGold};
        case PropKind::Chest:
        case PropKind::ChestLid: return {k.wood, k.brass};
        case PropKind::StreetLamp: return {k.metal, k.headlight};
        case PropKind::GuideArrow: return {k.guideArrow};
    }
    return {k.metal};
}

}  // namespace

std::shared_ptr<const Mesh> PropMesh(PropKind kind) {
    // The static initialiser runs once, even with several threads, and builds all ten kinds
    // whichever is asked for first.
    static const auto all = [] {
        std::array<std::shared_ptr<const Mesh>, 10> out;
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = std::make_shared<const Mesh>(MakeProp(static_cast<PropKind>(i)));
        return out;
    }();
    return all[static_cast<std::size_t>(kind)];
}

GameObject& BuildProp(GameObject& parent, const ArtKit& kit, PropKind kind, Vector3 position,
                      float yawDegrees) {
    static constexpr const char* kNames[] = {"Tree", "Tree", "Cone", "Sign", "Sign", "Coin",
                                             "Chest", "Lid", "StreetLamp", "GuideArrow"};
    GameObject& g = GameObject::Create(kNames[static_cast<int>(kind)], &parent.transform());
    g.transform().setLocalPosition(position);
    g.transform().setLocalRotation(math::Euler(0, yawDegrees, 0));
    auto& r = g.AddComponent<MeshRenderer>(PropMesh(kind), MaterialsOf(kit, kind));
    if (kind == PropKind::GuideArrow) r.castShadows = false;
    if (kind == PropKind::Chest) {
        auto& lid = GameObject::Create("Lid", &g.transform());
        // The top back edge of the 0.6 high, 0.65 deep box. The lid mesh has its hinge at its own
        // origin, so turning this child about x opens it.
        lid.transform().setLocalPosition({0, 0.6f, -0.325f});
        lid.AddComponent<MeshRenderer>(PropMesh(PropKind::ChestLid), MaterialsOf(kit, kind));
    }
    return g;
}

}  // namespace cabbie::art
