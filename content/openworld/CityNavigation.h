#pragma once
// Puts the city's navigation mesh in place when the open world wakes: the city's colliders
// and surfaces only count once their scene is live, so the mesh is gathered then, read from
// the data folder's cache when the city is unchanged.
#include <filesystem>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace cabbie::openworld {

class CityNavigation : public Component {
public:
    Ref<GameObject> city;
    std::filesystem::path cacheFile;  // empty: build, keep nothing
    bool fromCache = false;           // how the last mesh came

    void Awake() override;
};

}  // namespace cabbie::openworld
