#pragma once
// A garage car's look as the store keeps it (applied paint, window tint, rim colour) put on
// that car's own materials, in the garage and on the taxi in play.
#include <memory>
#include <vector>

#include "engine/render/Material.h"

namespace cabbie::garage {

// The colours one car can wear; entry 0 of windows and rims is the stock colour.
struct CarColours {
    std::vector<Vector4> paints, windows, rims;
};

// The car's own materials, written in place.
struct CarLookMaterials {
    std::shared_ptr<Material> paint, glass, rim;
};

struct CarLookChoice {
    int paint = 0, window = 0, rim = 0;
};

// Indices outside a list are clamped; a missing material or an empty list is skipped.
void PutLook(const CarLookMaterials& car, const CarColours& colours, CarLookChoice choice);
// The choices applied to `car` in the store.
CarLookChoice StoredLook(int car, const CarColours& colours);

}  // namespace cabbie::garage
