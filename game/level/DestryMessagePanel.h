#pragma once
// A message that removes itself time seconds after it starts.
#include "engine/core/Component.h"

namespace cabbie {

class DestryMessagePanel : public Component {
public:
    float time = 3.0f;  // seconds
    void Awake() override;
    void Start() override;

private:
    void Act();
};

}  // namespace cabbie
