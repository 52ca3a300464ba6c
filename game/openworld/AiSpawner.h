#pragma once
// The open world's crowd and registry. Every 2 s a pedestrian is placed at a free spot of the
// pavement 100 m from the player, up to 8 at a time; DestroyFarObject takes them away again.
// The one live spawner is AiSpawner::instance, where the other open-world parts find the
// player, the player's hit points, the cameras and the templates.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "game/startup/LocalizedText.h"

namespace cabbie {
class Collider;
}

namespace cabbie::openworld {

class DestroyFarObject;
class Health;

// The values of the status line's slots: pedestrians alive and the most at a time.
startup::TextArgs HumansStatusArgs(int current, int most);

class AiSpawner : public Component {
public:
    static Ref<AiSpawner> instance;

    float InstantiateTime = 2.0f;  // s of pause after each spawn attempt
    float humanTimer = 0.0f;       // s left before the next attempt
    bool createHumans = true;
    bool showStatus = true;
    int currentHumans = 0;  // counted pedestrians alive
    int maxHumans = 8;

    Ref<Transform> player;
    Ref<Health> playerHealthScript;
    Ref<Slider> PlayerHealthSlider;
    Ref<Camera> frontCamera, playerCamera, vehicleCamera;
    std::vector<Template> vehicleTemplates;  // in the traffic pool's order
    std::vector<Template> humanTemplates;
    // The status line, bound by the scene to a text with "current" and "max" number slots.
    Ref<startup::LocalizedText> statusText;

    static constexpr int kSpawnPoints = 16;
    static constexpr float kSpawnRadius = 100.0f;   // m, ring around the player
    static constexpr float kSampleRadius = 100.0f;  // m, reach of the pavement search
    static constexpr float kFreeRadius = 6.0f;      // m kept clear of people and vehicles
    std::array<Vector3, kSpawnPoints> SpawmPoints{};
    Vector3 p1{0.0f}, p2{0.0f};  // last candidate and where it landed on the pavement

    // Tries to place one pedestrian made from `human`; the placed object, or null.
    GameObject* CeateAIHuman(const Template& human);
    // The ring of candidates around the player, as every second refreshes it.
    void UpdateHumanSpawnPoints();
    // A counted pedestrian leaves the crowd; asking again for the same one changes nothing.
    void LeaveCrowd(DestroyFarObject& member);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine SpawnPointRing();
    std::array<Collider*, 5> Colliders{};  // the free-spot test's fixed buffer
};

}  // namespace cabbie::openworld
