#pragma once
// The finish volume of a stunt course: stops the taxi on its mark, lets the passenger out,
// fires the fireworks, opens the next course and swings the camera round the taxi.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class GameObject;
class Transform;
class VehicleCamera;

class LevelManagerStunt : public Component {
public:
    static constexpr float kFireworksSeconds = 8.0f;
    static constexpr float kSwingDistance = 18.0f;  // m behind the taxi during the swing
    static constexpr float kSwingHeight = 5.0f;     // m above it
    static constexpr float kSwingRate = 9.0f;       // share of the camera's orbit speed, per second
    static constexpr float kSwingEnd = 180.0f;      // degrees of orbit: the swing's end
    static constexpr int kLastStuntLevel = 19;

    Ref<GameObject> fireWorks;
    Ref<Transform> playerPosition;
    Ref<VehicleCamera> cam;
    bool levelDone = false;

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine HideFireworks();
};

}  // namespace cabbie
