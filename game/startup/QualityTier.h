#pragma once
// What each quality level draws: the table is data, and one function puts a row into the
// renderer's settings, so the rest of the game only ever asks for a level.
#include <array>

#include "game/startup/DeviceTier.h"

namespace cabbie {
struct QualitySettings;
}

namespace cabbie::startup {

enum class ShadowMode { Off, Hard, Soft };

struct QualityTier {
    int msaaSamples;        // 0, 2 or 4 samples per pixel
    ShadowMode shadows;
    int shadowMapSize;      // texels per side
    float shadowDistance;   // m from the camera
    float drawDistance;     // m, the cameras' far plane at most
    int trafficCars;        // cars kept around the player
    int cityLifeObjects;    // walkers and scripted movers placed at most
    bool postProcessing;    // tone mapping and colour grading
    bool bloom;
    bool water;             // ripples and reflections; off, water is flat paint
};

inline constexpr int kQualityLevels = 3;

// Rows by quality level: 0 low, 1 medium, 2 high.
inline constexpr std::array<QualityTier, kQualityLevels> kQualityTiers = {{
    {0, ShadowMode::Off, 512, 0.0f, 300.0f, 16, 8, false, false, false},
    {2, ShadowMode::Hard, 1024, 50.0f, 600.0f, 36, 20, true, false, true},
    {4, ShadowMode::Soft, 2048, 90.0f, 900.0f, 60, 40, true, true, true},
}};

// The settings page's three graphics buttons, "Graphics" 0..2, ask for high, medium and low;
// the device's tier caps what they ask for (a fresh store, button 0, plays at the tier).
int QualityLevel(DeviceTier device, int graphicsChoice);
// "Graphics" as stored; a value outside 0..2 reads as 0.
int StoredGraphicsChoice();
// The row for the stored tier and choice.
const QualityTier& CurrentQualityTier();

// The one place a row meets the renderer: multisampling, shadows, draw distance, water and
// the post-processing pass, and the internal render scale (a fraction of the window's pixels per
// side). On a renderer that draws on the CPU the row is capped to what it can draw in time:
// no multisampling, shadows or post-processing, at most its own scale and reach, so a tier
// there changes the scale, the reach and the crowd, never the frame rate by half.
void ApplyQualityTier(int level, float renderScale, QualitySettings& quality);

}  // namespace cabbie::startup
