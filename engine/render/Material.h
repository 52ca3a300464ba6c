#pragma once
// How a surface looks: colour, an optional texture with offset and scale (scrolled by arrow
// guides), emission (lamps, signs) and transparency (glass). Renderers share materials
// through shared_ptr, so changing one recolours every renderer that uses it (paint jobs).
#include <memory>
#include <string>

#include "engine/core/Bitmap.h"
#include "engine/core/Math.h"

namespace cabbie {

struct Material {
    std::string name = "Material";
    Vector4 color{1.0f};                  // linear RGBA; alpha used when transparent
    std::shared_ptr<const Bitmap> mainTexture;  // none: plain colour
    Vector2 mainTextureOffset{0.0f};      // added to uv after scaling
    Vector2 mainTextureScale{1.0f};
    Vector3 emission{0.0f};               // linear RGB added after lighting
    bool transparent = false;             // alpha blended, drawn after opaque, no depth write
    bool unlit = false;                   // colour as is: no sun, shadow or ambient
    bool doubleSided = false;             // both faces drawn (flat signs, leaves)
    // A flat water surface facing up: ripples, the sky's reflection and the sun's glints where
    // the quality has water on; its plain colour where not.
    bool water = false;
};

// Colour from 0-255 components or a hex value (0xRRGGBB), converted from sRGB to the linear
// values the renderer lights with.
Vector4 ColorFromSrgb(int r, int g, int b, int a = 255);
Vector4 ColorFromHex(unsigned rgb, float alpha = 1.0f);

inline std::shared_ptr<Material> MakeMaterial(std::string name, Vector4 color) {
    auto m = std::make_shared<Material>();
    m->name = std::move(name);
    m->color = color;
    return m;
}

}  // namespace cabbie
