#pragma once
// The stand-alone free-drive scene's controller: spawns the chosen car at the stored spawn point
// and, from its Next button, moves on to the next spawn point and back to the gameplay scene.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace cabbie {

class GameObject;
class Transform;

class FreeModeManager : public Component {
public:
    static constexpr int kRides = 15;  // spawn points and ride layouts of Free mode

    // The counter after one more ride: 0-14, back to 0 after the fifteenth or from any value
    // outside the table (a stored 15 starts over rather than reaching past the last spawn).
    static int NextRide(int counter) { return counter >= 0 && counter < kRides - 1 ? counter + 1 : 0; }

    std::vector<Ref<Transform>> playerSpawnPoint;
    std::vector<Template> cars;  // by "Car"
    Ref<GameObject> playerCar;
    int carCounter = 0;
    int carSpawnCounter = 0;

    void Next();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace cabbie
