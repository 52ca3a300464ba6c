#pragma once
// The loading screen of a level: 3 s after the scene starts it goes and the opening cut-scene
// may begin.
#include "engine/core/Component.h"

namespace cabbie {

class LoadingManager : public Component {
public:
    void Start() override;

private:
    Routine HideLoading();
};

}  // namespace cabbie
