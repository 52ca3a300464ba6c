#include "game/startup/PostEffectDisableOnLow.h"

#include "engine/render/RenderSettings.h"
#include "game/startup/ActiveDevice.h"

namespace cabbie::startup {

namespace {
constexpr int kPostEffectMemoryMb = 3500;  // below this the grade is not worth its fill
}  // namespace

void PostEffectDisableOnLow::Start() {
    if (!postEffect || ActiveDevice::Current().memoryMb >= kPostEffectMemoryMb) return;
    QualitySettings& quality = QualitySettings::Current();
    quality.postProcessing = false;
    quality.bloom = false;
}

}  // namespace cabbie::startup
