#pragma once
// The built-in shapes, sized as level builders expect: a 1 m cube, a sphere of 1 m diameter,
// a cylinder 1 m across and 2 m tall, a 10 m ground plane facing up and a 1 m quad facing -Z
// (towards a camera looking along +Z). All centred on the origin. Each call returns the one
// shared mesh of that shape, so repeated shapes batch together.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace cabbie {

enum class PrimitiveType { Cube, Sphere, Cylinder, Plane, Quad };

std::shared_ptr<const Mesh> PrimitiveMesh(PrimitiveType type);
// A fresh mesh of the shape, for callers that change it.
Mesh MakePrimitive(PrimitiveType type);

class GameObject;
class Transform;
// A new object showing the shape in `material` (a plain light grey one when none is given).
GameObject& CreatePrimitive(PrimitiveType type, std::shared_ptr<Material> material = nullptr,
                            Transform* parent = nullptr);

}  // namespace cabbie
