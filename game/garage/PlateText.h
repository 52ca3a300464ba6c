#pragma once
// The number plate's text as the store keeps it: what a player types is checked where it
// enters, so every plate drawn in the garage and in play is a valid one.
#include <string>
#include <string_view>

namespace cabbie::garage {

inline constexpr std::string_view kDefaultPlateText = "BRONTEL";
inline constexpr std::size_t kPlateTextLength = 8;  // characters at most

// Letters are raised to upper case; anything but A-Z, 0-9, space and "-" is dropped (control
// characters, quotes, letters of other scripts); the rest is cut to eight characters. A text
// with nothing left reads as the default plate.
std::string ValidPlateText(std::string_view typed);

inline constexpr int kPlateDesigns = 12;
// The text every plate carries, as stored and checked again on the way out.
std::string StoredPlateText();
// The text colour (0xRRGGBB) of the design on `car`: the stored "NpFontC" of that design when
// it is six hexadecimal digits, else the design's first-visit colour.
unsigned StoredPlateInk(int car);

}  // namespace cabbie::garage
