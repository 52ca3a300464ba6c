/*
 * Reads plate text, designs and text colours from the store and hands back values that can be
 * drawn, whatever was saved. Text is filtered character by character and then replaced by the
 * default if nothing usable is left. Design numbers are clamped before they index a table or form
 * a key, and a colour that does not parse gives way to the table's.
 */
#include "game/garage/PlateText.h"

#include <array>
#include <charconv>
#include <optional>

#include "engine/store/Prefs.h"
#include "game/common/ClampIndex.h"
#include "game/store/PrefKeys.h"

namespace cabbie::garage {
namespace {

constexpr std::array<std::string_view, kPlateDesigns> kDefaultInk{"0D255B", "000000", "000000", "000000",
                                                                  "00269F", "FFFFFF", "000000", "FFFFFF",
                                                                  "520000", "FFFFFF", "FFFFFF", "FFFFFF"};

std::optional<unsigned> Hex(std::string_view s) {
    unsigned hex = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), hex, 16);
    // from_chars stops at the first character that is not a hexadecimal digit, so the end check
    // turns away "12G456" and the length check turns away "FFF".
    if (s.size() != 6 || error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return hex;
}

int Design(int design) { return ClampIndex(design, kPlateDesigns, "plate design"); }

}  // namespace

std::string StoredPlateText() { return ValidPlateText(Prefs::GetString(PrefKeys::NPTextDB)); }

int StoredPlateDesign(int car) { return Design(Prefs::GetInt(PrefKeys::NmPCar(car))); }

std::string_view DefaultPlateInk(int design) { return kDefaultInk[static_cast<std::size_t>(Design(design))]; }

unsigned PlateInk(int design) {
    design = Design(design);
    if (const auto stored = Hex(Prefs::GetString(PrefKeys::NpFontC(design)))) return *stored;
    // Each table entry is six hexadecimal digits, so this result holds a value.
    return *Hex(kDefaultInk[static_cast<std::size_t>(design)]);
}

unsigned StoredPlateInk(int car) { return PlateInk(StoredPlateDesign(car)); }

std::string PlateTyping(std::string_view typed) {
    std::string out;
    for (char ch : typed) {
        // The limit counts characters kept, not typed: "ab!c-12 345" loses the "!" and ends as
        // "ABC-12 3".
        if (out.size() == kPlateTextLength) break;
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c >= 'a' && c <= 'z') out += static_cast<char>(c - 'a' + 'A');
        else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-') out += ch;
    }
    return out;
}

std::string ValidPlateText(std::string_view typed) {
    // A text of dropped characters alone, such as "!!", is empty by now and becomes the default
    // too, while a single "-" is kept.
    std::string out = PlateTyping(typed);
    // Spaces alone make no plate.
    if (out.find_first_not_of(' ') == std::string::npos) return std::string(kDefaultPlateText);
    return out;
}

}  // namespace cabbie::garage
