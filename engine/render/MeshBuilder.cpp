/*
 * Collects faces into one vertex list and one index list per submesh, then joins them into a Mesh.
 * The solids are all made of Quad and Triangle calls, which transform the corners, take the normal
 * from the winding and append to the selected submesh. The selected submesh and the transform stay
 * in force until changed and affect only faces added afterwards. Build lays the index lists end to
 * end and resets the builder.
 */
#include "engine/render/MeshBuilder.h"

#include <cmath>
#include <numbers>

namespace cabbie {

// One submesh exists from the start, so faces can be added without calling SelectSubMesh.
MeshBuilder::MeshBuilder(std::string name) : name_(std::move(name)), subMeshIndices_(1) {}

void MeshBuilder::SelectSubMesh(int index) {
    // Negative indexes fall back to 0. Selecting 3 on a new builder makes lists 0 to 3, so submesh
    // numbers keep matching material slots.
    current_ = index < 0 ? 0 : index;
    if (subMeshIndices_.size() <= static_cast<std::size_t>(current_))
        subMeshIndices_.resize(static_cast<std::size_t>(current_) + 1);
}

void MeshBuilder::SetTransform(const Matrix4& m) {
    transform_ = m;
    normalMatrix_ = glm::transpose(glm::inverse(glm::mat3(m)));
}

void MeshBuilder::Emit(Vector3 p, Vector3 n, Vector2 uv) {
    // The index is read before the vertex is pushed, so the current size is the place it is about
    // to take.
    subMeshIndices_[static_cast<std::size_t>(current_)].push_back(
        static_cast<std::uint32_t>(vertices_.size()));
    vertices_.push_back({p, n, uv});
}

void MeshBuilder::Triangle(Vector3 a, Vector3 b, Vector3 c, Vector2 ua, Vector2 ub, Vector2 uc) {
    a = Vector3(transform_ * Vector4(a, 1.0f));
    b = Vector3(transform_ * Vector4(b, 1.0f));
    c = Vector3(transform_ * Vector4(c, 1.0f));
    // The corners are already transformed, so the normal fits the placed face even under uneven
    // scale.
    const Vector3 cross = glm::cross(b - a, c - a);
    // This is twice the triangle's area; near zero the corners lie on a line and the division
    // below would blow up.
    const float len = glm::length(cross);
    if (len < 1e-12f) return;  // a degenerate face has no side to light
    const Vector3 n = cross / len;
    Emit(a, n, ua);
    Emit(b, n, ub);
    Emit(c, n, uc);
}

void MeshBuilder::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector2 uvMax) {
    const Vector2 ua{0, uvMax.y}, ub{uvMax.x, uvMax.y}, uc{uvMax.x, 0}, ud{0, 0};
    const Vector3 wa = Vector3(transform_ * Vector4(a, 1.0f)), wb = Vector3(transform_ * Vector4(b, 1.0f)),
                  wc = Vector3(transform_ * Vector4(c, 1.0f)), wd = Vector3(transform_ * Vector4(d, 1.0f));
    // Normals of the halves a, b, c and a, c, d, each as long as twice that half's area.
    const Vector3 n1 = glm::cross(wb - wa, wc - wa), n2 = glm::cross(wc - wa, wd - wa);
    const float l1 = glm::length(n1), l2 = glm::length(n2);
    // A flat quad shares its diagonal's corners: four vertices to shade instead of six.
    if (l1 > 1e-12f && l2 > 1e-12f && glm::dot(n1 / l1, n2 / l2) > 0.9999f) {
        // Adding the unnormalised normals weights each half by its area.
        const Vector3 n = glm::normalize(n1 + n2);
        auto& list = subMeshIndices_[static_cast<std::size_t>(current_)];
        const auto base = static_cast<std::uint32_t>(vertices_.size());
        vertices_.push_back({wa, n, ua});
        vertices_.push_back({wb, n, ub});
        vertices_.push_back({wc, n, uc});
        vertices_.push_back({wd, n, ud});
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) list.push_back(base + i);
        return;
    }
    // Bent quads come here, and so do those with a collapsed half, which Triangle drops. Triangle
    // applies the transform itself, so it must get the original corners and not wa to wd.
    Triangle(a, b, c, ua, ub, uc);
    Triangle(a, c, d, ua, uc, ud);
}

void MeshBuilder::Box(Vector3 center, Vector3 size, float uvPerMetre) {
    const Vector3 h = size * 0.5f;
    // Takes corner signs: for a unit box at the origin, p(-1, -1, 1) is (-0.5, -0.5, 0.5).
    auto p = [&](float x, float y, float z) { return center + Vector3(x * h.x, y * h.y, z * h.z); };
    auto uv = [&](float w, float hgt) {
        // A 6 by 3 m face at 0.5 per metre repeats the texture 3 by 1.5 times; at 0 or less it is
        // stretched once over each face.
        return uvPerMetre > 0.0f ? Vector2(w * uvPerMetre, hgt * uvPerMetre) : Vector2(1, 1);
    };
    Quad(p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1), uv(size.x, size.y));      // +Z
    Quad(p(1, -1, -1), p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1), uv(size.x, size.y));  // -Z
    Quad(p(1, -1, 1), p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), uv(size.z, size.y));      // +X
    Quad(p(-1, -1, -1), p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1), uv(size.z, size.y));  // -X
    Quad(p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1), p(-1, 1, -1), uv(size.x, size.z));      // +Y
    Quad(p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1), uv(size.x, size.z));  // -Y
}

void MeshBuilder::TaperedBox(Vector3 bottomCenter, Vector2 bottomSize, Vector2 topSize,
                             float height, Vector2 topShift) {
    const Vector2 hb = bottomSize * 0.5f, ht = topSize * 0.5f;
    // The sizes are (x, z) pairs, so the y of hb, ht and topShift runs along z.
    auto bottom = [&](float x, float z) { return bottomCenter + Vector3(x * hb.x, 0, z * hb.y); };
    auto top = [&](float x, float z) {
        return bottomCenter + Vector3(topShift.x + x * ht.x, height, topShift.y + z * ht.y);
    };
    Quad(bottom(-1, 1), bottom(1, 1), top(1, 1), top(-1, 1));      // +Z
    Quad(bottom(1, -1), bottom(-1, -1), top(-1, -1), top(1, -1));  // -Z
    Quad(bottom(1, 1), bottom(1, -1), top(1, -1), top(1, 1));      // +X
    Quad(bottom(-1, -1), bottom(-1, 1), top(-1, 1), top(-1, -1));  // -X
    Quad(top(-1, 1), top(1, 1), top(1, -1), top(-1, -1));          // top
    Quad(bottom(-1, -1), bottom(1, -1), bottom(1, 1), bottom(-1, 1));  // bottom
}

void MeshBuilder::Cylinder(Vector3 baseCenter, float radius, float height, int segments) {
    Cone(baseCenter, radius, radius, height, segments);
}

void MeshBuilder::Cone(Vector3 baseCenter, float baseRadius, float topRadius, float height,
                       int segments) {
    // Fewer than three sides would enclose nothing.
    segments = segments < 3 ? 3 : segments;
    const Vector3 topCenter = baseCenter + Vector3(0, height, 0);
    auto ring = [&](int i, float r, Vector3 c) {
        // i may equal `segments`: that full turn lands back on the first corner and closes the
        // ring.
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) /
                        static_cast<float>(segments);
        return c + Vector3(std::cos(a) * r, 0, std::sin(a) * r);
    };
    for (int i = 0; i < segments; ++i) {
        const Vector3 b0 = ring(i, baseRadius, baseCenter), b1 = ring(i + 1, baseRadius, baseCenter);
        const Vector3 t0 = ring(i, topRadius, topCenter), t1 = ring(i + 1, topRadius, topCenter);
        // Angles grow from +X towards +Z, so outside faces run b1 -> b0 -> t0 -> t1.
        if (topRadius > 0.0f)
            Quad(b1, b0, t0, t1);
        else
            Triangle(b1, b0, topCenter);
        // A cone with a point has no top cap; the base is always closed. The caps are fans around
        // the centres, wound opposite ways to face up and down.
        if (topRadius > 0.0f) Triangle(topCenter, t1, t0);
        Triangle(baseCenter, b0, b1);
    }
}

void MeshBuilder::Sphere(Vector3 center, float radius, int rings, int segments) {
    // Two rings are the least that give a top and a bottom cap.
    rings = rings < 2 ? 2 : rings;
    segments = segments < 3 ? 3 : segments;
    const float pi = std::numbers::pi_v<float>;
    auto at = [&](int ring, int seg) {
        const float theta = pi * static_cast<float>(ring) / static_cast<float>(rings);
        const float phi = 2.0f * pi * static_cast<float>(seg) / static_cast<float>(segments);
        return center + radius * Vector3(std::sin(theta) * std::cos(phi), std::cos(theta),
                                         std::sin(theta) * std::sin(phi));
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // a and b lie on the upper ring, d and c below them. 8 rings of 12 segments make 24
            // pole triangles and 72 quads.
            const Vector3 a = at(r, s), b = at(r, s + 1), c = at(r + 1, s + 1), d = at(r + 1, s);
            // From outside, with theta down from the north pole and phi from +X towards +Z.
            if (r == 0)
                Triangle(a, c, d);  // a == b at the north pole
            else if (r == rings - 1)
                Triangle(a, b, c);  // c == d at the south pole
            else
                Quad(a, b, c, d);
        }
}

Mesh MeshBuilder::Build() {
    Mesh mesh(name_);
    mesh.vertices = std::move(vertices_);
    for (auto& list : subMeshIndices_) {
        // Taken before the indices are appended: lists of 36 and 6 give (0, 36) and (36, 6). An
        // empty list still gets its entry, so later submeshes keep their numbers.
        SubMesh sm{static_cast<std::uint32_t>(mesh.indices.size()),
                   static_cast<std::uint32_t>(list.size())};
        mesh.indices.insert(mesh.indices.end(), list.begin(), list.end());
        mesh.subMeshes.push_back(sm);
    }
    // Needs the vertices moved in above. The reset that follows keeps the name but returns to
    // submesh 0 and the identity transform.
    mesh.RecalculateBounds();
    *this = MeshBuilder(name_);
    return mesh;
}

}  // namespace cabbie
