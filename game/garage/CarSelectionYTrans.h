#pragma once
// Keeps a garage object at a fixed height whenever it is shown or hidden.
#include "engine/core/Component.h"

namespace cabbie {

class CarSelectionYTrans : public Component {
public:
    float YVal = -0.16f;  // world height (m)

    void OnEnable() override;
    void OnDisable() override;

private:
    void Place();
};

}  // namespace cabbie
