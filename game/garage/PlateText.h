#pragma once
// The number plate's text as the store keeps it: what a player types is checked where it
// enters, so every plate drawn in the garage and in play is a valid one.
#include <string>
#include <string_view>

namespace cabbie::garage {

inline constexpr std::string_view kDefaultPlateText = "BRONTEL";
inline constexpr std::size_t kPlateTextLength = 8;  // characters at most

// What the text field keeps of a typed text: letters raised to upper case; anything but A-Z,
// 0-9, space and "-" dropped (control characters, quotes, letters of other scripts); cut to
// eight characters. May be empty while the player is typing.
std::string PlateTyping(std::string_view typed);
// The same as the store keeps it: a text with nothing left reads as the default plate.
std::string ValidPlateText(std::string_view typed);

inline constexpr int kPlateDesigns = 12;
// The text every plate carries, as stored and checked again on the way out.
std::string StoredPlateText();
// The design stored for `car`, clamped to the designs there are.
int StoredPlateDesign(int car);
// Each design's text colour on a fresh install, "RRGGBB".
std::string_view DefaultPlateInk(int design);
// The text colour (0xRRGGBB) of `design`: its stored "NpFontC" when that is six hexadecimal
// digits, else the design's first-visit colour.
unsigned PlateInk(int design);
// The text colour of the design on `car`.
unsigned StoredPlateInk(int car);

}  // namespace cabbie::garage
