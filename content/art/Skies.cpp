/*
 * Turns a sky kind into a full set of colours, sun strength and fog distances, and writes that set
 * into the scene. LookOf starts from the SkyLook defaults and changes only what differs for each
 * kind; ApplySky then copies the result over the render settings and, if there is one, the sun
 * light.
 */
#include "content/art/Skies.h"

#include "engine/render/Material.h"

namespace cabbie::art {

namespace {
Vector3 Rgb(unsigned hex) { return Vector3(ColorFromHex(hex)); }
}  // namespace

SkyLook LookOf(SkyKind kind) {
    SkyLook l;
    switch (kind) {
        // Fog distances are left alone here, so the defaults of 80 m and 450 m apply, as they do
        // for the sunset and candy skies.
        case SkyKind::Clear:
            l.sky.name = "Clear";
            l.sky.zenith = Rgb(0x3F7FD6);
            l.sky.horizon = Rgb(0xBFDDF2);
            l.sky.ground = Rgb(0xA3B4C4);  // near the fog colour: the far plane never shows
            l.ambient = Rgb(0x7C8799);
            l.sunColor = Rgb(0xFFF1D8);
            l.sunIntensity = 1.2f;
            break;
        case SkyKind::Rainy:
            l.sky.name = "Rainy";
            l.sky.zenith = Rgb(0x59626E);
            l.sky.horizon = Rgb(0x9AA3AD);
            l.sky.ground = Rgb(0x8D959E);
            l.sky.sunSize = 0.0f;  // no disc behind the clouds
            l.ambient = Rgb(0x8C939C);
            l.sunColor = Rgb(0xB9C0C8);
            l.sunIntensity = 0.45f;
            // Linear fog from 30 m to 260 m is half thick at 145 m; under the clear sky that point
            // lies at 265 m.
            l.fogStart = 30.0f;
            l.fogEnd = 260.0f;
            break;
        case SkyKind::StuntSunset:
            l.sky.name = "StuntSunset";
            l.sky.zenith = Rgb(0x3B3A7A);
            l.sky.horizon = Rgb(0xF59A5B);
            l.sky.ground = Rgb(0x6A4B4E);
            l.sky.sunColor = Rgb(0xFFD08A);
            l.sky.sunSize = 0.03f;
            l.ambient = Rgb(0x8A6F80);
            l.sunColor = Rgb(0xFFC48A);
            l.sunIntensity = 0.95f;
            break;
        case SkyKind::StuntNight:
            l.sky.name = "StuntNight";
            l.sky.zenith = Rgb(0x0B1230);
            l.sky.horizon = Rgb(0x2C3E73);
            l.sky.ground = Rgb(0x181B24);
            l.sky.sunColor = Rgb(0xCFD8FF);  // the moon
            l.sky.sunSize = 0.008f;
            l.ambient = Rgb(0x4A5680);
            l.sunColor = Rgb(0x9FB0E6);
            l.sunIntensity = 0.55f;
            l.fogStart = 60.0f;
            l.fogEnd = 380.0f;
            break;
        case SkyKind::StuntCandy:
            l.sky.name = "StuntCandy";
            l.sky.zenith = Rgb(0x6A4FD8);
            l.sky.horizon = Rgb(0xF2A6D8);
            l.sky.ground = Rgb(0x7E6A9A);
            l.sky.sunColor = Rgb(0xFFF0F8);
            l.ambient = Rgb(0x9C86B8);
            l.sunColor = Rgb(0xFFE6F2);
            l.sunIntensity = 1.0f;
            break;
    }
    return l;
}

// Every setting touched here is written on each call, so nothing of the previous sky's fog or
// colours lingers after a switch. The sun's direction is not changed.
void ApplySky(SkyKind kind, RenderSettings& settings, Light* sun) {
    const SkyLook l = LookOf(kind);
    settings.skybox = l.sky;
    settings.ambientLight = l.ambient;
    settings.fog = true;
    settings.fogMode = FogMode::Linear;
    // Taken from the horizon colour rather than stored separately, so the two cannot drift apart
    // when a sky is retuned.
    settings.fogColor = l.sky.horizon;
    settings.fogStartDistance = l.fogStart;
    settings.fogEndDistance = l.fogEnd;
    if (sun) {
        sun->color = l.sunColor;
        sun->intensity = l.sunIntensity;
    }
}

}  // namespace cabbie::art
