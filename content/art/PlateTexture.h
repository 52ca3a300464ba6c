#pragma once
// The number plate's picture: one of the twelve plate designs with the plate text drawn on it,
// the text shaped and laid out by the text system, its glyphs blended in the design's ink.
#include <string_view>

#include "engine/core/Bitmap.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/text/TextSystem.h"

namespace cabbie::art {

inline constexpr int kPlateDesignCount = 12;

// `design` is clamped to 0..11. `ink` is linear RGB as materials keep it, stored on the plate
// as sRGB like the design itself.
Bitmap MakePlateWithText(text::TextSystem& text, int design, std::string_view plateText, Vector3 ink);
// The design with no text (the plate's face and band, for pictures of the designs).
Bitmap MakePlateDesign(int design);
// A car's plate material drawn with the design and text, the text in colour `inkHex`
// (0xRRGGBB as the store keeps it).
void PutPlate(Material& plate, text::TextSystem& text, int design, std::string_view plateText, unsigned inkHex);

}  // namespace cabbie::art
