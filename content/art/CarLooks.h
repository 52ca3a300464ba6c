#pragma once
// What a garage car can be dressed in: the paints of each car model, the window tints and rim
// colours every car shares, and each car's own materials, so that repainting or tinting one
// car reaches that car alone.
#include <memory>
#include <span>

#include "content/art/ArtKit.h"

namespace cabbie::art {

// Paints per car model, entry 0 the factory paint; chosen to sit well on that body.
inline constexpr int kPaintsPerCar = 8;
std::span<const unsigned> CarPaintColours(int car);  // 0xRRGGBB; car clamped to 0..9
// Entry 0 is the stock colour of the glass and of the rims.
std::span<const unsigned> WindowTintColours();
std::span<const unsigned> RimColours();

// One car's materials: copies of the kit's, written by the garage in place.
struct CarMaterials {
    std::shared_ptr<Material> paint, glass, rim, plate;
};
CarMaterials OwnCarMaterials(const ArtKit& kit, int car);

}  // namespace cabbie::art
