/*
 * Builds the basic shapes, keeps one shared mesh of each and creates objects that show them.
 * CreatePrimitive takes its mesh from PrimitiveMesh, whose first call builds all five through
 * MakePrimitive. The enum values index both the mesh array and the name table, so they must run
 * from 0 to 4 in the table's order.
 */
#include "engine/render/Primitives.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace cabbie {

Mesh MakePrimitive(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube: {
            MeshBuilder b("Cube");
            b.Box(Vector3(0.0f), Vector3(1.0f));
            return b.Build();
        }
        case PrimitiveType::Sphere: {
            MeshBuilder b("Sphere");
            b.Sphere(Vector3(0.0f), 0.5f, 8, 12);
            return b.Build();
        }
        case PrimitiveType::Cylinder: {
            MeshBuilder b("Cylinder");
            // Starting at y -1 with height 2 centres the cylinder on the origin.
            b.Cylinder(Vector3(0, -1, 0), 0.5f, 2.0f, 16);
            return b.Build();
        }
        case PrimitiveType::Plane: {
            MeshBuilder b("Plane");
            // 10 by 10, wound to face +Y.
            b.Quad({-5, 0, 5}, {5, 0, 5}, {5, 0, -5}, {-5, 0, -5});
            return b.Build();
        }
        case PrimitiveType::Quad: {
            MeshBuilder b("Quad");
            // Starting at +x makes the winding face -Z.
            b.Quad({0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0});
            return b.Build();
        }
    }
    // Reached only by a value that matches no case.
    return Mesh("Empty");
}

std::shared_ptr<const Mesh> PrimitiveMesh(PrimitiveType type) {
    // Immutable once made, so one copy per process is safe to share between engines.
    static const std::array<std::shared_ptr<const Mesh>, 5> shared = [] {
        std::array<std::shared_ptr<const Mesh>, 5> out;
        for (int i = 0; i < 5; ++i)
            out[static_cast<std::size_t>(i)] =
                std::make_shared<const Mesh>(MakePrimitive(static_cast<PrimitiveType>(i)));
        return out;
    }();
    return shared[static_cast<std::size_t>(type)];
}

GameObject& CreatePrimitive(PrimitiveType type, std::shared_ptr<Material> material,
                            Transform* parent) {
    static constexpr const char* kNames[] = {"Cube", "Sphere", "Cylinder", "Plane", "Quad"};
    GameObject& g = GameObject::Create(kNames[static_cast<int>(type)], parent);
    // Each call without a material makes a new one, so recolouring one object leaves the others
    // alone.
    if (!material) material = MakeMaterial("Default", ColorFromHex(0xC8CCD0));
    g.AddComponent<MeshRenderer>(PrimitiveMesh(type), std::vector{std::move(material)});
    return g;
}

}  // namespace cabbie
