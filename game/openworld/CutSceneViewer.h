#pragma once
// On the cut-scene camera: while it has the picture the traffic keeps out of its close view
// instead of the hidden driving camera's; when it is hidden the driving camera is the viewer
// again.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class CutSceneViewer : public Component {
public:
    Ref<GameObject> drivingCamera;  // when unset, the level's driving camera
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace cabbie
