#pragma once
// A parking ground of the city: its surface shows the level's own material on the first five
// Career levels (the ones that teach parking) and the plain one everywhere else, including
// every Free and Stunt level whatever "Level" still holds from an earlier mission.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/common/GameMode.h"

namespace cabbie {

class Material;

class ParkingGroundManager : public Component {
public:
    static constexpr int kLevelMaterials = 5;  // Career levels 0-4 have their own

    // The index into `groundMaterial` for a level; always within the first kLevelMaterials.
    static int MaterialFor(GameMode mode, int level);

    std::vector<std::shared_ptr<Material>> groundMaterial;  // at least kLevelMaterials
    int i = 0;  // the material chosen at start

protected:
    void Start() override;
};

}  // namespace cabbie
