#pragma once
// A top view of the city plan as a picture, north up: districts, river, roads, bridges,
// buildings shaded by height, parks, trees, parking, the chosen site variant and the stop
// points. For the docs and for checking the plan by eye.
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "content/city/CityPlan.h"

namespace cabbie::city {

// The square of the world a picture shows.
struct MapView {
    Vector2 centre{0.0f};                      // m, (x, z)
    float span = 2.0f * CityPlan::kHalfSize;   // m, width and height
};

struct CityMapImage {
    int size = 0;                     // pixels along each side
    MapView view;
    std::vector<std::uint8_t> rgb;    // size * size * 3, row 0 is the north edge

    std::array<std::uint8_t, 3> At(Vector2 worldXz) const;
    Vector2 ToPixel(Vector2 worldXz) const;
};

CityMapImage RenderCityMap(const CityPlan& plan, Variant variant, int size = 1600, MapView view = {});
// Draws a route line (magenta, the stops' accent) over a picture, `width` metres wide.
void DrawRouteLine(CityMapImage& image, std::span<const Vector3> line, float width = 2.5f);

bool WritePng(const CityMapImage& image, const std::filesystem::path& file);

}  // namespace cabbie::city
