#pragma once
// Builds low-poly models face by face: every face gets its own vertices and normal, so models
// come out flat-shaded. Faces go into the selected submesh, through the current transform.
// A face's corners a, b, c are ordered so that cross(b - a, c - a) points out of the model (on
// the game's left-handed screen that shows as clockwise).
#include <string>
#include <vector>

#include "engine/render/Mesh.h"

namespace cabbie {

class MeshBuilder {
public:
    explicit MeshBuilder(std::string name = "Mesh");

    // Faces that follow go into submesh `index` (made on demand; empty ones stay empty).
    void SelectSubMesh(int index);
    // Model-space placement of the faces that follow.
    void SetTransform(const Matrix4& m);
    void ResetTransform() { SetTransform(Matrix4(1.0f)); }

    void Triangle(Vector3 a, Vector3 b, Vector3 c, Vector2 ua = {0, 1}, Vector2 ub = {1, 1},
                  Vector2 uc = {1, 0});
    // a, b, c, d in that winding; uv (0,1) at a, (1,1) at b, (1,0) at c, (0,0) at d unless
    // `uvMax` stretches it (texture repeats).
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector2 uvMax = {1, 1});
    // Axis-aligned box. `uvPerMetre` > 0 repeats the texture by face size (window rows).
    void Box(Vector3 center, Vector3 size, float uvPerMetre = 0.0f);
    // A box whose top face is `topSize` (x, z) and shifted by `topShift` (x, z) from the
    // bottom face's centre: car cabins, roofs, plinths.
    void TaperedBox(Vector3 bottomCenter, Vector2 bottomSize, Vector2 topSize, float height,
                    Vector2 topShift = {0, 0});
    // Closed cylinder standing on `baseCenter` along +Y (rotate with SetTransform).
    void Cylinder(Vector3 baseCenter, float radius, float height, int segments);
    // Closed cone or truncated cone along +Y.
    void Cone(Vector3 baseCenter, float baseRadius, float topRadius, float height, int segments);
    // Faceted sphere (latitude-longitude).
    void Sphere(Vector3 center, float radius, int rings, int segments);

    // The finished mesh (bounds computed); the builder is left empty.
    Mesh Build();

private:
    void Emit(Vector3 p, Vector3 n, Vector2 uv);
    std::string name_;
    std::vector<MeshVertex> vertices_;
    std::vector<std::vector<std::uint32_t>> subMeshIndices_;
    int current_ = 0;
    Matrix4 transform_{1.0f};
    glm::mat3 normalMatrix_{1.0f};
};

}  // namespace cabbie
