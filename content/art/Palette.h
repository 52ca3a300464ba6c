#pragma once
// The one palette every generated model takes its colours from (sRGB hex, as an artist
// would pick them): taxi yellow against cool greys, teal glass and warm brick, magenta for
// stops and the route, gold coins, wood-and-brass chests. The accents the screens share
// (taxi yellow, magenta, coin gold, lit windows) are the UI palette's, game/ui/Palette.h.
#include "game/ui/Palette.h"

namespace cabbie::palette {

inline constexpr unsigned kAsphalt = 0x3A3F45;
inline constexpr unsigned kAsphaltLight = 0x4A5058;
inline constexpr unsigned kSidewalk = 0xA7ADB3;
inline constexpr unsigned kKerb = 0xC9CDD2;
inline constexpr unsigned kConcrete = 0x8E949B;
inline constexpr unsigned kConcreteLight = 0xB9BEC4;
inline constexpr unsigned kRoof = 0x5B6168;
inline constexpr unsigned kWarehouse = 0x8FA3B0;
inline constexpr unsigned kBrick = 0xB5562F;
inline constexpr unsigned kBrickLight = 0xC9774E;
inline constexpr unsigned kPlaster = 0xE3D5BD;
inline constexpr unsigned kGlassTeal = 0x2E8B8B;
inline constexpr unsigned kGlassLight = 0x6CC2BD;
inline constexpr unsigned kWindowFrame = 0x2B2F34;
inline constexpr unsigned kMarkingWhite = 0xECECEC;
inline constexpr unsigned kMarkingYellow = 0xE8B923;
inline constexpr unsigned kGrass = 0x6DB35A;
inline constexpr unsigned kWater = 0x2D7FA3;
inline constexpr unsigned kTrunk = 0x6B4A2F;
inline constexpr unsigned kLeaves = 0x4CA64C;
inline constexpr unsigned kLeavesDark = 0x3E8E41;
inline constexpr unsigned kConeOrange = 0xFF6A13;
inline constexpr unsigned kWhite = 0xF4F4F4;
inline constexpr unsigned kSignBlue = 0x2F6DB5;
inline constexpr unsigned kSignRed = 0xC7352B;
inline constexpr unsigned kMetal = 0x9AA1A8;
inline constexpr unsigned kWood = 0x8B5A2B;
inline constexpr unsigned kBrass = 0xC9A13B;
inline constexpr unsigned kTyre = 0x222428;
inline constexpr unsigned kRim = 0xC0C4C8;
inline constexpr unsigned kCarGlass = 0x1F4F55;
inline constexpr unsigned kTrim = 0x30343A;
inline constexpr unsigned kHeadlight = 0xFFF4D6;
inline constexpr unsigned kTaillight = 0xC81E1E;
inline constexpr unsigned kPlate = 0xF7F7F2;

// Car paints of the traffic and the garage's first colours.
inline constexpr unsigned kCarPaints[] = {kTaxiYellow, 0xD94841, 0x3A6EA5, 0x3E9C6A, 0xE8E8E8,
                                          0x2B2D31, 0x8E5BB5, 0xE58A2E, 0x7FA7C9, 0x9C2F45};
inline constexpr unsigned kSkinTones[] = {0xF1C7A5, 0xE0AC8A, 0xB07A55, 0x8D5A3B, 0x5E3A25};
inline constexpr unsigned kClothes[] = {0x2F5DA8, 0x7A3E9D, 0x3D7D4F, 0xC44536,
                                        0xE0A526, 0x4A4F57, 0x1F8A8A, 0xD0D3D6};
inline constexpr unsigned kHair[] = {0x2A1D14, 0x5A3A22, 0xA8743A, 0x1B1B1B, 0xCFC2A8};

}  // namespace cabbie::palette
