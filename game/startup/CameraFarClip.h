#pragma once
// Shortens the view of the camera on its object on weaker devices, 3 s after it starts
// ("CameraSet"): the far plane by the memory size and platform, never beyond the quality
// level's draw distance.
#include <optional>

#include "engine/core/Component.h"
#include "engine/platform/DeviceInfo.h"

namespace cabbie::startup {

class CameraFarClip : public Component {
public:
    void Awake() override;
    void Start() override;

    // The far plane (m) for `memoryMb` on `platform`.
    static float FarClipFor(int memoryMb, RuntimePlatform platform);

private:
    void CameraSet();
};

}  // namespace cabbie::startup
