/*
 * Hands out the current engine's scene look and quality switches by reference, both held in its
 * render world, and turns a quality level into shadow values.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderWorld.h"

namespace cabbie {

RenderSettings& RenderSettings::Current() {
    return Engine::Current().EnsureModule<RenderWorld>().settings;
}

QualitySettings& QualitySettings::Current() {
    return Engine::Current().EnsureModule<RenderWorld>().quality;
}

void QualitySettings::SetQualityLevel(int newLevel) {
    // A level outside the range goes to the nearest end: 7 becomes kHigh, -1 becomes kLow. The
    // switch's default branch is therefore high quality.
    level = newLevel < kLow ? kLow : (newLevel > kHigh ? kHigh : newLevel);
    switch (level) {
        case kLow:
            shadows = ShadowQuality::Disable;
            shadowResolution = 512;
            shadowDistance = 0.0f;
            break;
        case kMedium:
            shadows = ShadowQuality::HardOnly;
            shadowResolution = 1024;
            shadowDistance = 50.0f;
            break;
        default:
            shadows = ShadowQuality::All;
            shadowResolution = 2048;
            shadowDistance = 90.0f;
            break;
    }
}

}  // namespace cabbie
