#pragma once
// The game's skies: the clear city day, the rainy day, and three skies for the stunt arenas.
// Each sets the gradient, the ambient colour, the fog (matched to the horizon so distant
// blocks melt into the sky) and the sun's colour.
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

namespace cabbie::art {

enum class SkyKind { Clear, Rainy, StuntSunset, StuntNight, StuntCandy };
inline constexpr int kSkyKindCount = 5;

struct SkyLook {
    SkyMaterial sky;
    Vector3 ambient{0.3f};     // linear RGB
    Vector3 sunColor{1.0f};    // linear RGB
    float sunIntensity = 1.0f;
    float fogStart = 80.0f;    // m
    float fogEnd = 450.0f;     // m
};

SkyLook LookOf(SkyKind kind);
// Puts the sky into the scene's settings and tints the sun (if given).
void ApplySky(SkyKind kind, RenderSettings& settings, Light* sun = nullptr);

}  // namespace cabbie::art
