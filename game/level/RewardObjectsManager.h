#pragma once
// Shows each candidate mystery box of a level with probability one half, independently.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class RewardObjectsManager : public Component {
public:
    std::vector<Ref<GameObject>> mysteryBox;
    void Start() override;
};

}  // namespace cabbie
