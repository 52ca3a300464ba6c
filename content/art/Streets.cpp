/*
 * Makes the ground pieces of a street and places them under a parent. Road tiles share one mesh
 * and differ only in the material chosen by their marking, while each sidewalk gets a mesh cut to
 * its own size.
 */
#include "content/art/Streets.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace cabbie::art {

std::shared_ptr<const Mesh> RoadTileMesh() {
    static const auto mesh = [] {
        MeshBuilder b("road tile");
        const float h = kTileSize * 0.5f;
        // Corners run counter-clockwise seen from above, which makes the surface face up.
        b.Quad({-h, 0, h}, {h, 0, h}, {h, 0, -h}, {-h, 0, -h});
        return std::make_shared<const Mesh>(b.Build());
    }();
    return mesh;
}

std::shared_ptr<const Mesh> SidewalkMesh(float width, float length) {
    MeshBuilder b("sidewalk");
    const float kerb = 0.3f;
    b.SelectSubMesh(0);
    // Slab and kerb meet without overlapping: for width 2 the slab spans x -0.7 to 1 and the kerb
    // -1 to -0.7. The width must exceed the 0.3 kerb.
    b.Box({kerb * 0.5f, kKerbHeight * 0.5f, 0}, {width - kerb, kKerbHeight, length});
    b.SelectSubMesh(1);
    b.Box({-width * 0.5f + kerb * 0.5f, kKerbHeight * 0.5f, 0}, {kerb, kKerbHeight, length});
    return std::make_shared<const Mesh>(b.Build());
}

GameObject& BuildRoadTile(GameObject& parent, const ArtKit& kit, RoadMarking marking,
                          Vector3 position, float yawDegrees) {
    GameObject& g = GameObject::Create("Road", &parent.transform());
    g.transform().setLocalPosition(position);
    g.transform().setLocalRotation(math::Euler(0, yawDegrees, 0));
    auto& r = g.AddComponent<MeshRenderer>(RoadTileMesh(), std::vector{kit.Road(marking)});
    r.castShadows = false;
    return g;
}

GameObject& BuildSidewalk(GameObject& parent, const ArtKit& kit, Vector3 position, float width,
                          float length, float yawDegrees) {
    GameObject& g = GameObject::Create("Sidewalk", &parent.transform());
    g.transform().setLocalPosition(position);
    g.transform().setLocalRotation(math::Euler(0, yawDegrees, 0));
    // Each call builds a new mesh, even for equal sizes. A yaw of 180 puts the kerb on the +x
    // side.
    g.AddComponent<MeshRenderer>(SidewalkMesh(width, length), std::vector{kit.sidewalk, kit.kerb});
    return g;
}

}  // namespace cabbie::art
