#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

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
    level = newLevel < kLow ? kLow : (newLevel > kHigh ? kHigh : newLevel);
    switch (level) {
        case kLow:
            shadows = ShadowQuality::Disable;
            shadowResolution = 512;
            shadowDistance = 0.0f;
            msaaSamples = 0;
            break;
        case kMedium:
            shadows = ShadowQuality::HardOnly;
            shadowResolution = 1024;
            shadowDistance = 50.0f;
            msaaSamples = 2;
            break;
        default:
            shadows = ShadowQuality::All;
            shadowResolution = 2048;
            shadowDistance = 90.0f;
            msaaSamples = 4;
            break;
    }
}

QualitySettings QualitySettings::SoftwareRasteriser() {
    QualitySettings q;
    // The shadow lookup is a quarter of a lit pixel's cost there (and the map pass 3 ms):
    // off by default; a tier that turns hard shadows on gets a 512 map over 40 m (16 cm
    // texels; at 1024 the map alone filled half the frame's samples).
    q.shadows = ShadowQuality::Disable;
    q.shadowResolution = 512;
    q.shadowDistance = 40.0f;
    q.msaaSamples = 0;
    q.renderScale = 0.75f;
    q.drawDistance = 260.0f;
    // The grade alone added about an eighth to a city frame there, the bloom as much again.
    q.postProcessing = false;
    q.bloom = false;
    // Merging the city's one-off meshes cut the draws by a third there but added a fifth to
    // the triangles and brought no frame rate (draws are cheap on a CPU), for about 20 ms more
    // a level load: left to the machines with a GPU.
    q.mergeStillMeshes = false;
    return q;
}

QualitySettings QualitySettings::Lowest() {
    QualitySettings q;
    q.SetQualityLevel(kLow);
    q.renderScale = 0.5f;
    q.drawDistance = 160.0f;
    return q;
}

bool QualitySettings::IsSoftwareRasteriser(std::string_view glRenderer) {
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // As the drivers name themselves: "llvmpipe (LLVM 15.0.7, 256 bits)", "softpipe",
    // "Software Rasterizer" (swrast), "GDI Generic" (Windows), "Apple Software Renderer".
    constexpr std::array<std::string_view, 6> kNames{"llvmpipe", "softpipe", "swrast",
                                                     "software rasterizer", "gdi generic",
                                                     "software renderer"};
    return std::any_of(kNames.begin(), kNames.end(),
                       [&](std::string_view n) { return lower.find(n) != std::string::npos; });
}

}  // namespace cabbie
