// The list of moving objects the step's passes walk: whatever moving objects join and leave the
// world, among static pieces and in whatever order, it holds each once, in the world's own order.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/physics/CityDynamicsWorld.h"

namespace cabbie::physics_detail {
namespace {

class MovingObjectsTest : public ::testing::Test {
protected:
    // The objects outlive the world that still holds some of them.
    btSphereShape shape{0.5f};
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    MovingObjects movers;

    // A moving object, or a static piece the list never holds.
    btCollisionObject* Join(bool moves = true) {
        objects.push_back(std::make_unique<btCollisionObject>());
        btCollisionObject* o = objects.back().get();
        o->setCollisionShape(&shape);
        // A trigger's flags; a plain object is static.
        if (moves) o->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        world.addCollisionObject(o);
        if (moves) movers.Add(o);
        return o;
    }
    void Leave(int i) {
        btCollisionObject* o = objects[static_cast<std::size_t>(i)].get();
        world.removeCollisionObject(o);
        movers.Remove(o);
    }
    std::vector<btCollisionObject*> WorldOrder() {
        std::vector<btCollisionObject*> order;
        for (int i = 0; i < world.getNumCollisionObjects(); ++i) {
            btCollisionObject* o = world.getCollisionObjectArray()[i];
            if (!(o->getCollisionFlags() & btCollisionObject::CF_STATIC_OBJECT)) order.push_back(o);
        }
        return order;
    }
};

TEST_F(MovingObjectsTest, HoldEachObjectOnceInTheWorldsOrder) {
    // Objects 0-9 move; 10-14 are static pieces between them in the world's array.
    for (int i = 0; i < 10; ++i) Join();
    for (int i = 0; i < 5; ++i) Join(false);
    movers.Add(objects[2].get());  // asked twice: still once
    btCollisionObject stranger;
    movers.Remove(&stranger);  // never added: nothing changes
    EXPECT_EQ(movers.InWorldOrder(), WorldOrder());

    // Removals from the middle, the front and the end (each fills its hole in the world's
    // array with the last object there, often a piece), read between them or not, and a newcomer.
    const struct {
        int leaving;
        bool read;
    } steps[] = {{3, false}, {0, true}, {9, true}, {5, false}, {-1, false}, {1, true}, {15, true},
                 {2, false}, {4, true}, {6, true}, {7, true},  {8, true}};
    for (const auto& step : steps) {
        if (step.leaving < 0) {
            Join();  // object 15
        } else {
            Leave(step.leaving);
        }
        if (step.read) {
            EXPECT_EQ(movers.InWorldOrder(), WorldOrder()) << "after object " << step.leaving;
        }
    }
    EXPECT_TRUE(movers.InWorldOrder().empty());
    Join();
    EXPECT_EQ(movers.InWorldOrder(), WorldOrder());
}

}  // namespace
}  // namespace cabbie::physics_detail
