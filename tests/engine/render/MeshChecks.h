#pragma once
// Invariants every generated mesh must keep, shared by the renderer's and the art kit's tests.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "engine/render/Mesh.h"

namespace cabbie::testkit {

// Indices in range, whole triangles, submeshes covering the index list, unit normals that
// agree with each face's winding, and bounds holding every vertex.
inline ::testing::AssertionResult MeshIsWellFormed(const Mesh& m) {
    if (m.indices.empty()) return ::testing::AssertionFailure() << m.name << " has no triangles";
    if (m.indices.size() % 3) return ::testing::AssertionFailure() << m.name << " partial triangle";
    std::size_t covered = 0;
    for (const SubMesh& s : m.subMeshes) {
        if (s.indexCount % 3 || s.firstIndex != covered)
            return ::testing::AssertionFailure() << m.name << " submesh ranges broken";
        covered += s.indexCount;
    }
    if (covered != m.indices.size())
        return ::testing::AssertionFailure() << m.name << " submeshes miss indices";
    for (std::uint32_t i : m.indices)
        if (i >= m.vertices.size())
            return ::testing::AssertionFailure() << m.name << " index " << i << " out of range";
    for (const MeshVertex& v : m.vertices) {
        if (std::abs(glm::length(v.normal) - 1.0f) > 1e-4f)
            return ::testing::AssertionFailure() << m.name << " normal not unit";
        const Bounds& b = m.bounds();
        if (glm::any(glm::greaterThan(glm::abs(v.position - b.center), b.extents + 1e-4f)))
            return ::testing::AssertionFailure() << m.name << " vertex outside bounds";
    }
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        const MeshVertex& a = m.vertices[m.indices[t]];
        const Vector3 face = glm::cross(m.vertices[m.indices[t + 1]].position - a.position,
                                        m.vertices[m.indices[t + 2]].position - a.position);
        if (glm::dot(face, a.normal) <= 0.0f)
            return ::testing::AssertionFailure() << m.name << " normal against winding at " << t;
    }
    return ::testing::AssertionSuccess();
}

// Closed: once corners at the same place are welded, every edge borders exactly two
// triangles, walked once in each direction (consistent winding, no holes).
inline ::testing::AssertionResult MeshIsClosed(const Mesh& m) {
    auto key = [](Vector3 p) {
        return std::make_tuple(std::lround(p.x * 1e4f), std::lround(p.y * 1e4f),
                               std::lround(p.z * 1e4f));
    };
    using Key = decltype(key(Vector3{}));
    std::map<std::pair<Key, Key>, int> directed;
    for (std::size_t t = 0; t < m.indices.size(); t += 3)
        for (int e = 0; e < 3; ++e) {
            const Key a = key(m.vertices[m.indices[t + static_cast<std::size_t>(e)]].position);
            const Key b =
                key(m.vertices[m.indices[t + static_cast<std::size_t>((e + 1) % 3)]].position);
            ++directed[{a, b}];
        }
    for (const auto& [edge, count] : directed) {
        const auto back = directed.find({edge.second, edge.first});
        const int reverse = back == directed.end() ? 0 : back->second;
        if (count != reverse)
            return ::testing::AssertionFailure()
                   << m.name << ": an edge is walked " << count << " times one way and "
                   << reverse << " the other (hole or flipped face)";
    }
    return ::testing::AssertionSuccess();
}

// For convex shapes around `center`: every face normal points away from it.
inline ::testing::AssertionResult NormalsPointOutward(const Mesh& m, Vector3 center) {
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        const Vector3 centroid = (m.vertices[m.indices[t]].position +
                                  m.vertices[m.indices[t + 1]].position +
                                  m.vertices[m.indices[t + 2]].position) / 3.0f;
        if (glm::dot(m.vertices[m.indices[t]].normal, centroid - center) <= 0.0f)
            return ::testing::AssertionFailure() << m.name << " face " << t / 3 << " faces inward";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace cabbie::testkit
