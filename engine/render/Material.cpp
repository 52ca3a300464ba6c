/*
 * Turns 8-bit sRGB colours into linear floats; alpha is only scaled, since it is coverage and not
 * light.
 */
#include "engine/render/Material.h"

#include <cmath>

namespace cabbie {

namespace {
float SrgbToLinear(int c) {
    const float s = static_cast<float>(c) / 255.0f;
    // Linear near black, a power curve above: 255 gives 1, 128 about 0.216.
    return s <= 0.04045f ? s / 12.92f : std::pow((s + 0.055f) / 1.055f, 2.4f);
}
}  // namespace

Vector4 ColorFromSrgb(int r, int g, int b, int a) {
    return {SrgbToLinear(r), SrgbToLinear(g), SrgbToLinear(b), static_cast<float>(a) / 255.0f};
}

Vector4 ColorFromHex(unsigned rgb, float alpha) {
    Vector4 c = ColorFromSrgb(static_cast<int>((rgb >> 16) & 0xFF),
                              static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>(rgb & 0xFF));
    c.a = alpha;
    return c;
}

}  // namespace cabbie
