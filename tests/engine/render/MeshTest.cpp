// Built-in shapes and the mesh builder keep the invariants the renderer relies on.
#include <gtest/gtest.h>

#include "engine/render/MeshBuilder.h"
#include "engine/render/Primitives.h"
#include "tests/engine/render/MeshChecks.h"

namespace cabbie {
namespace {

using testkit::MeshIsClosed;
using testkit::MeshIsWellFormed;
using testkit::NormalsPointOutward;

// Holds the built-in shapes and MeshBuilder's output to the shared checks of MeshChecks.h. The
// parameterised test takes each primitive with its expected bounds and a flag for closed solids,
// which get two further checks. The builder tests add shapes, call Build and examine the returned
// mesh; several reuse one builder, so they count on Build leaving it empty for the next shape.
// Exact vertex, index and texture figures pin down how corners are shared and how textures repeat.
struct PrimitiveCase {
    PrimitiveType type;
    Vector3 size;  // extent of its bounds
    bool closed;
};

class PrimitiveTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveTest, KeepsInvariantsAndSize) {
    const PrimitiveCase c = GetParam();
    const Mesh& m = *PrimitiveMesh(c.type);
    EXPECT_TRUE(MeshIsWellFormed(m));
    // Plane and Quad are open sheets, so their border edges are walked one way only and
    // MeshIsClosed would fail. NormalsPointOutward would fail too: for a flat sheet through the
    // origin, centroid minus centre lies in the sheet and its dot product with the normal is 0.
    if (c.closed) {
        EXPECT_TRUE(MeshIsClosed(m));
        EXPECT_TRUE(NormalsPointOutward(m, Vector3(0.0f)));
    }
    EXPECT_NEAR(glm::length(m.bounds().center), 0.0f, 1e-5f);
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(m.bounds().size()[axis], c.size[axis], 1e-4f) << "axis " << axis;
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveTest,
                         ::testing::Values(PrimitiveCase{PrimitiveType::Cube, {1, 1, 1}, true},
                                           PrimitiveCase{PrimitiveType::Sphere, {1, 1, 1}, true},
                                           PrimitiveCase{PrimitiveType::Cylinder, {1, 2, 1}, true},
                                           PrimitiveCase{PrimitiveType::Plane, {10, 0, 10}, false},
                                           PrimitiveCase{PrimitiveType::Quad, {1, 1, 0}, false}));

// The open shapes skip the outward check above, so the side they face is pinned here, exactly and
// for every vertex.
TEST(PrimitiveFacing, PlaneFacesUpAndQuadFacesTheCamera) {
    for (const MeshVertex& v : PrimitiveMesh(PrimitiveType::Plane)->vertices)
        EXPECT_EQ(v.normal, Vector3(0, 1, 0));
    for (const MeshVertex& v : PrimitiveMesh(PrimitiveType::Quad)->vertices)
        EXPECT_EQ(v.normal, Vector3(0, 0, -1));
}

TEST(MeshBuilderTest, TransformedShapesStayClosedWithOutwardNormals) {
    MeshBuilder b("mixed");
    // Applied right to left: scale, rotate, then move to x = 3. The scale is uneven, so a normal
    // merely carried through it would no longer have unit length.
    b.SetTransform(glm::translate(Matrix4(1.0f), {3, 0, 0}) *
                   glm::rotate(Matrix4(1.0f), 0.7f, Vector3(0, 0, 1)) *
                   glm::scale(Matrix4(1.0f), {2, 0.5f, 1}));
    b.Box({0, 0, 0}, {1, 1, 1});
    const Mesh box = b.Build();
    EXPECT_TRUE(MeshIsWellFormed(box));
    EXPECT_TRUE(MeshIsClosed(box));
    EXPECT_TRUE(NormalsPointOutward(box, {3, 0, 0}));

    // No transform is set again, yet the outward check below uses a centre near the origin. It
    // passes only if Build also dropped the move to x = 3.
    b.TaperedBox({0, 0, 0}, {2, 4}, {1.6f, 2}, 1.0f, {0, -0.4f});
    const Mesh cabin = b.Build();
    EXPECT_TRUE(MeshIsWellFormed(cabin));
    EXPECT_TRUE(MeshIsClosed(cabin));
    EXPECT_TRUE(NormalsPointOutward(cabin, {0, 0.5f, 0}));

    b.Cone({0, 0, 0}, 1.0f, 0.0f, 2.0f, 7);
    const Mesh cone = b.Build();
    EXPECT_TRUE(MeshIsWellFormed(cone));
    EXPECT_TRUE(MeshIsClosed(cone));
    EXPECT_TRUE(NormalsPointOutward(cone, {0, 0.5f, 0}));
}

TEST(MeshBuilderTest, SubmeshesKeepTheirOwnFaces) {
    MeshBuilder b("two parts");
    b.Box({0, 0, 0}, {1, 1, 1});  // submesh 0: 12 triangles
    b.SelectSubMesh(2);
    b.Quad({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0});  // submesh 2: 2 triangles
    const Mesh m = b.Build();
    ASSERT_EQ(m.subMeshCount(), 3);
    EXPECT_EQ(m.subMeshes[0].indexCount, 36u);
    // The skipped submesh 1 still exists as an empty range. MeshIsWellFormed needs ranges that
    // follow on without a gap, so it has to start at 36, where submesh 2 starts as well.
    EXPECT_EQ(m.subMeshes[1].indexCount, 0u);
    EXPECT_EQ(m.subMeshes[2].indexCount, 6u);
    EXPECT_EQ(m.subMeshes[2].firstIndex, 36u);
    EXPECT_TRUE(MeshIsWellFormed(m));
}

TEST(MeshBuilderTest, FlatQuadsShareTheirDiagonalAndBentOnesDoNot) {
    MeshBuilder b("box");
    b.Box({0, 0, 0}, {1, 2, 3});
    const Mesh box = b.Build();
    EXPECT_EQ(box.vertices.size(), 24u);  // four corners a face
    EXPECT_EQ(box.indices.size(), 36u);
    // A quad folded along its diagonal keeps two separately lit triangles.
    b.Quad({0, 0, 0}, {1, 0, 0}, {1, 1, 0.5f}, {0, 1, 0});
    const Mesh bent = b.Build();
    // Two triangles with three corners each, none shared, since a vertex holds one normal and the
    // halves face different ways. The count also shows that the box's 24 vertices did not carry
    // over.
    EXPECT_EQ(bent.vertices.size(), 6u);
    EXPECT_TRUE(MeshIsWellFormed(bent));
}

TEST(MeshBuilderTest, DegenerateFacesAreDropped) {
    MeshBuilder b("flat");
    // Three points on one line span no area, so their cross product is zero and gives no normal.
    // Only the second triangle may survive.
    b.Triangle({0, 0, 0}, {1, 0, 0}, {2, 0, 0});
    b.Triangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    EXPECT_EQ(b.Build().triangleCount(), 1u);
}

TEST(MeshBuilderTest, BoxTextureRepeatsByFaceSize) {
    MeshBuilder b("tower");
    b.Box({0, 10, 0}, {8, 20, 6}, 0.25f);  // one repeat every 4 m
    const Mesh m = b.Build();
    float maxU = 0, maxV = 0;
    for (const MeshVertex& v : m.vertices) {
        // Picks the +Z face, 8 wide and 20 high: 8 * 0.25 = 2 repeats across and 20 * 0.25 = 5 up.
        // The side faces, 6 deep, would give 1.5 across.
        if (v.normal == Vector3(0, 0, 1)) {
            maxU = std::max(maxU, v.uv.x);
            maxV = std::max(maxV, v.uv.y);
        }
    }
    EXPECT_FLOAT_EQ(maxU, 2.0f);
    EXPECT_FLOAT_EQ(maxV, 5.0f);
}

}  // namespace
}  // namespace cabbie
