#pragma once
// The city's per-level road variants: a few Career and Job levels route their traffic, the
// minimap and the autopilot over their own waypoint set, and Career level 6 also takes a
// section of the river bridge away. Every other level, and every Free or Stunt level whatever
// "Level" still holds from an earlier mission, uses the general set with the whole bridge.
#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/common/GameMode.h"

namespace cabbie {

class GameObject;

class LevelsExceptionalDataManager : public Component {
public:
    enum class Set { General, Career3, Career4, Career5, Career6, Job6, Job8 };
    static constexpr int kSets = 7;

    // Which set the level shows and whether it hides the bridge section.
    static Set SetFor(GameMode mode, int level);
    static bool HidesBridge(Set set) { return set == Set::Career6; }

    // By Set: wayPointsGeneral, wayPointsCareer3 ... wayPointsJob8. Each starts hidden but
    // the chosen one.
    std::array<Ref<GameObject>, kSets> wayPoints;
    Ref<GameObject> bridgePartToDisable;

protected:
    void Awake() override;
};

}  // namespace cabbie
