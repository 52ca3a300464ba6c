#pragma once
// Pictures drawn by code for the generated models: road markings, building fronts with
// window rows, the scrolling guide arrow and the blank number plate. Pixels are sRGB.
#include <memory>

#include "engine/core/Bitmap.h"

namespace cabbie::art {

enum class RoadMarking { Straight, Junction, Crossing, Plain };
enum class FacadeStyle { Brick, Concrete, Glass, Plaster };

// One 10 m road tile (uv 0..1 across it), the carriageway running along v.
Bitmap MakeRoadTexture(RoadMarking marking);
// A 12 m x 12 m patch of wall with a 4 x 4 grid of 3 m window bays, some lit.
Bitmap MakeFacadeTexture(FacadeStyle style);
// Magenta chevrons on clear, pointing towards v = 0; scrolled along v to show the way.
Bitmap MakeArrowTexture();
// A blank plate with a dark rim; the plate number is drawn over it.
Bitmap MakePlateTexture();

}  // namespace cabbie::art
