// boarding_shot PREFIX [--car N] [--kerb X] [--eye X,Y,Z]
// Opens a 1280x720 window with a level's taxi held on a stop and a passenger waiting on the
// kerb beside it, starts the boarding and saves a frame every half second as PREFIX_00.png,
// PREFIX_01.png...: the walk round the door, the door opening and shutting, and from 8 s the
// passenger getting out again and walking off.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include "content/levels/LevelObjects.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "game/level/PlayerManager.h"

using namespace cabbie;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: boarding_shot PREFIX [--car N] [--kerb X] [--eye X,Y,Z]\n");
        return 2;
    }
    int car = 0;
    float kerb = 3.2f;          // m right of the taxi's middle
    Vector3 eye{6.5f, 3.2f, -6.5f};  // behind the taxi on its right
    for (int i = 2; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--car") && i + 1 < argc) car = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--kerb") && i + 1 < argc) kerb = static_cast<float>(std::atof(argv[++i]));
        else if (!std::strcmp(argv[i], "--eye") && i + 1 < argc) std::sscanf(argv[++i], "%f,%f,%f", &eye.x, &eye.y, &eye.z);
    }
    try {
        Engine engine;
        WindowSettings ws;
        ws.vsync = false;
        Window& window = engine.AddModule<Window>(ws);
        engine.AddModule<GlRenderer>(window);
        const auto kit = std::make_shared<const art::ArtKit>();

        GameObject& ground = GameObject::Create("Ground");
        ground.transform().setLocalScale({8.0f, 1.0f, 8.0f});
        ground.AddComponent<MeshRenderer>(PrimitiveMesh(PrimitiveType::Plane), std::vector{kit->roadPlain});
        GameObject& sun = GameObject::Create("Sun");
        sun.transform().setEulerAngles({50.0f, -30.0f, 0.0f});
        sun.AddComponent<Light>();
        GameObject& eyeObject = GameObject::Create("Main Camera");
        eyeObject.setTag("MainCamera");
        eyeObject.transform().setPosition(eye);
        eyeObject.transform().LookAt({1.0f, 0.6f, -0.8f});
        eyeObject.AddComponent<Camera>();

        GameObject& taxi = Instantiate(levels::TaxiTemplate(kit, car), Vector3(0.0f, 0.05f, 0.0f));
        taxi.GetComponent<Rigidbody>()->setIsKinematic(true);  // held on the stop, as boarding holds it
        GameObject& level = GameObject::Create("Level");
        levels::PickPointWithPassenger({{0.0f, 0.0f, 0.0f}, 0.0f, {kerb, 0.0f, 0.0f}}, *kit, 0, level.transform());
        for (int f = 0; f < 5; ++f) engine.Step(1.0 / 50.0);
        taxi.GetComponent<PlayerManager>()->isAnimatorController = true;

        // Where the passenger walks off to after getting out, along the pavement.
        GameObject::Create("WalkWayPoint").transform().setPosition({kerb, 0.0f, 12.0f});
        constexpr int kStepsPerShot = 25;  // 0.5 s at 50 steps a second
        for (int shot = 0; shot < 27; ++shot) {
            // After the boarding's 8 s, the passenger gets out again as at a course's finish.
            if (shot == 16) taxi.GetComponent<PlayerManager>()->PassengerOutStunt();
            char name[512];
            std::snprintf(name, sizeof name, "%s_%02d.png", argv[1], shot);
            ScreenCapture::CaptureScreenshot(name);
            for (int s = 0; s < kStepsPerShot; ++s) engine.Step(1.0 / 50.0);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "boarding_shot: %s\n", e.what());
        return 1;
    }
    return 0;
}
