// Queries the game runs every frame must not touch the heap: a counting operator new.
#include <array>
#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {
// Raised by both replacements of operator new below and never reset, so a test reads it before and
// after the measured code and compares the two.
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like exhausted memory here, so an empty request
    // asks for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
// Memory now comes from malloc, so these forms of delete have to hand it back to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace cabbie::testkit {
namespace {

using AllocationTest = PhysicsTest;

TEST_F(AllocationTest, OverlapSphereAllocatesNothing) {
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->vertices = {{-50, 0, -50}, {-50, 0, 50}, {50, 0, 50}, {50, 0, -50}};
    mesh->indices = {0, 1, 2, 0, 2, 3};
    GameObject::Create("Floor").AddComponent<MeshCollider>(mesh);
    for (int i = 0; i < 6; ++i) Crate("Crate" + std::to_string(i), {static_cast<float>(i), 0.5f, 0.0f});
    Volume("Zone", {0.0f, 1.0f, 0.0f}, Vector3(3.0f));
    Steps(5);
    // The floor and all six crates lie within reach of the sphere, more than the four slots hold,
    // so each query returns 4 and 100 queries give the 400 expected below.
    std::array<Collider*, 4> out{};
    physics().OverlapSphere({2.0f, 0.5f, 0.0f}, 3.0f, out);  // warm Bullet's pools
    const long before = g_allocations.load();
    ASSERT_GT(before, 0);  // the counter does see allocations
    int found = 0;
    for (int i = 0; i < 100; ++i) found += physics().OverlapSphere({2.0f, 0.5f, 0.0f}, 3.0f, out);
    const bool any = physics().CheckSphere({0.0f, 0.5f, 0.0f}, 1.0f);
    EXPECT_EQ(g_allocations.load() - before, 0);
    EXPECT_EQ(found, 400);
    EXPECT_TRUE(any);
}

}  // namespace
}  // namespace cabbie::testkit
