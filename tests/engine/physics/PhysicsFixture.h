/*
 * Supplies the scene and the witness for the physics tests. PhysicsTest owns the world, advances
 * it by whole steps and builds the ground, crates and trigger volumes, while a HookRecorder added
 * to an object keeps what that object was told, for the test to read after stepping.
 */
#pragma once
// A fresh engine with one fixed step per frame, and helpers to make bodies and record hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

namespace cabbie::testkit {

// Writes every trigger and collision hook it hears, as "enter:Name" and so on.
class HookRecorder final : public Component {
public:
    std::vector<std::string> log;
    // Copies of what each "hit:" entry was given, in the same order; exits add nothing here.
    std::vector<Collision> collisions;
    // Counts exact matches of the whole entry, prefix and name together.
    int Count(const std::string& entry) const {
        int n = 0;
        for (const auto& e : log) n += e == entry ? 1 : 0;
        return n;
    }
    void OnTriggerEnter(Collider& other) override { log.push_back("enter:" + other.gameObject().name()); }
    void OnTriggerExit(Collider& other) override { log.push_back("exit:" + other.gameObject().name()); }
    void OnCollisionEnter(const Collision& c) override {
        log.push_back("hit:" + c.gameObject().name());
        collisions.push_back(c);
    }
    void OnCollisionExit(const Collision& c) override { log.push_back("left:" + c.gameObject().name()); }
};

class PhysicsTest : public ::testing::Test {
protected:
    static constexpr double kStep = 0.02;  // s, the engine's fixed step
    TestWorld world;

    PhysicsWorld& physics() { return PhysicsWorld::Current(); }
    // Each frame lasts exactly one fixed step, so 50 of them make one second of simulated time.
    void Steps(int n) { world.Frames(n, kStep); }

    // The box is 1 m high and centred at -0.5, so its top lies at y 0 and a crate at rest on it
    // has its centre at 0.5.
    GameObject& Ground(int layer = 0) {
        GameObject& g = GameObject::Create("Ground");
        g.setLayer(layer);
        g.transform().setPosition({0.0f, -0.5f, 0.0f});
        g.AddComponent<BoxCollider>(Vector3(200.0f, 1.0f, 200.0f));
        return g;
    }
    // Returns the body, not the object; use gameObject() on it to add components or change the
    // layer.
    Rigidbody& Crate(const std::string& name, Vector3 at, float mass = 10.0f, int layer = 0) {
        GameObject& g = GameObject::Create(name);
        g.setLayer(layer);
        g.transform().setPosition(at);
        g.AddComponent<BoxCollider>(Vector3(1.0f));
        auto& rb = g.AddComponent<Rigidbody>();
        rb.setMass(mass);
        return rb;
    }
    // Has no Rigidbody, so it stays where it is put; size is the full edge lengths, so 4 reaches 2
    // m each way from the centre.
    GameObject& Volume(const std::string& name, Vector3 at, Vector3 size) {
        GameObject& g = GameObject::Create(name);
        g.transform().setPosition(at);
        g.AddComponent<BoxCollider>(size).setIsTrigger(true);
        return g;
    }
};

}  // namespace cabbie::testkit
