/*
 * Combines the device's tier with the player's graphics choice into a quality level and copies
 * that level's table row into the renderer's settings. The lower of the two wins, so a choice can
 * reduce quality but not lift it above the tier. A software rasteriser gets a second pass that
 * lowers the row to its own ceiling.
 */
#include "game/startup/QualityTier.h"

#include <algorithm>

#include "engine/render/RenderSettings.h"
#include "engine/store/Prefs.h"
#include "game/common/ClampIndex.h"
#include "game/store/PrefKeys.h"

namespace cabbie::startup {

int QualityLevel(DeviceTier device, int graphicsChoice) {
    // Buttons run from high to low and levels from low to high, hence the reversal: button 0 asks
    // for 2, button 2 for 0. A device value of 1 with button 0 gives min(1, 2) = 1.
    const int asked = kQualityLevels - 1 - ClampIndex(graphicsChoice, kQualityLevels, PrefKeys::Graphics);
    return std::min(static_cast<int>(device), asked);
}

int StoredGraphicsChoice() {
    const int stored = Prefs::GetInt(PrefKeys::Graphics);
    // A stored value that clamping would change is out of range and reads as button 0, not as the
    // nearest button.
    return ClampIndex(stored, kQualityLevels, PrefKeys::Graphics) == stored ? stored : 0;
}

const QualityTier& CurrentQualityTier() {
    return kQualityTiers[static_cast<std::size_t>(QualityLevel(StoredDeviceTier(), StoredGraphicsChoice()))];
}

void ApplyQualityTier(int level, float renderScale, QualitySettings& quality) {
    const int row = ClampIndex(level, kQualityLevels, "quality levels");
    const QualityTier& tier = kQualityTiers[static_cast<std::size_t>(row)];
    quality.level = row;
    switch (tier.shadows) {
        case ShadowMode::Off: quality.shadows = ShadowQuality::Disable; break;
        case ShadowMode::Hard: quality.shadows = ShadowQuality::HardOnly; break;
        case ShadowMode::Soft: quality.shadows = ShadowQuality::All; break;
    }
    quality.shadowResolution = tier.shadowMapSize;
    quality.shadowDistance = tier.shadowDistance;
    quality.msaaSamples = tier.msaaSamples;
    quality.drawDistance = tier.drawDistance;
    quality.postProcessing = tier.postProcessing;
    quality.bloom = tier.bloom;
    quality.water = tier.water;  // cheap enough for a CPU rasteriser: the river is a sliver of the frame
    quality.renderScale = std::clamp(renderScale, 0.25f, 1.0f);
    // The flag is read here and not set, so the caller has to set it before applying a row.
    if (!quality.softwareRasteriser) return;
    // Modes and switches are replaced by the ceiling's, while sizes, distances and scale take the
    // smaller value, so a low row stays low. The level and the water keep what the row gave them.
    const QualitySettings ceiling = QualitySettings::SoftwareRasteriser();
    quality.shadows = ceiling.shadows;
    quality.shadowResolution = std::min(quality.shadowResolution, ceiling.shadowResolution);
    quality.shadowDistance = std::min(quality.shadowDistance, ceiling.shadowDistance);
    quality.msaaSamples = ceiling.msaaSamples;
    quality.drawDistance = std::min(quality.drawDistance, ceiling.drawDistance);
    quality.postProcessing = ceiling.postProcessing;
    quality.bloom = ceiling.bloom;
    quality.renderScale = std::min(quality.renderScale, ceiling.renderScale);
}

}  // namespace cabbie::startup
