/*
 * Picks a far plane from a table with a row per memory range and a column per platform, then caps
 * it at the quality tier's draw distance. Awake registers CameraSet under the name that Start's
 * delayed Invoke uses. Profile and tier are read when CameraSet runs, so the values in force at
 * that moment count.
 */
#include "game/startup/CameraFarClip.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/startup/ActiveDevice.h"
#include "game/startup/QualityTier.h"

namespace cabbie::startup {

namespace {
struct FarClipRow {
    int upToMb;  // the row's memory sizes end here
    float android, iphone, desktop;  // m
};
// Rows must stay in ascending order, since the first that fits wins: on Android 1548 MB gives 150
// m and 1549 MB gives 300 m.
constexpr std::array<FarClipRow, 4> kRows = {{
    {512, 100.0f, 150.0f, 150.0f},
    {1548, 150.0f, 300.0f, 300.0f},
    {2000, 300.0f, 350.0f, 450.0f},
    {3000, 350.0f, 700.0f, 450.0f},
}};
constexpr FarClipRow kLargest{0, 700.0f, 700.0f, 450.0f};  // above 3000 MB, or a size of 0 and below
}  // namespace

float CameraFarClip::FarClipFor(int memoryMb, RuntimePlatform platform) {
    const FarClipRow* row = &kLargest;
    // Without this test a size of 0 would match the 512 MB row and get the shortest view.
    if (memoryMb >= 1)
        for (const FarClipRow& r : kRows)
            if (memoryMb <= r.upToMb) {
                row = &r;
                break;
            }
    switch (platform) {
        case RuntimePlatform::Android: return row->android;
        case RuntimePlatform::IPhonePlayer: return row->iphone;
        default: return row->desktop;
    }
}

void CameraFarClip::Awake() { RegisterInvoke("CameraSet", &CameraFarClip::CameraSet); }

void CameraFarClip::Start() { Invoke("CameraSet", 3.0f); }

void CameraFarClip::CameraSet() {
    Camera* camera = gameObject().GetComponent<Camera>();
    if (!camera) return;
    const DeviceProfile device = ActiveDevice::Current();
    camera->farClipPlane = std::min(FarClipFor(device.memoryMb, device.platform), CurrentQualityTier().drawDistance);
}

}  // namespace cabbie::startup
