#include "game/garage/PlateText.h"

#include <array>
#include <charconv>

#include "engine/store/Prefs.h"
#include "game/common/ClampIndex.h"
#include "game/store/PrefKeys.h"

namespace cabbie::garage {
namespace {

// Each design's text colour on a fresh install.
constexpr std::array<unsigned, kPlateDesigns> kDefaultInk{0x0D255B, 0x000000, 0x000000, 0x000000, 0x00269F, 0xFFFFFF,
                                                         0x000000, 0xFFFFFF, 0x520000, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};

}  // namespace

std::string StoredPlateText() { return ValidPlateText(Prefs::GetString(PrefKeys::NPTextDB)); }

unsigned StoredPlateInk(int car) {
    const int design = ClampIndex(Prefs::GetInt(PrefKeys::NmPCar(car)), kPlateDesigns, "plate design");
    const std::string stored = Prefs::GetString(PrefKeys::NpFontC(design));
    unsigned hex = 0;
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), hex, 16);
    if (stored.size() == 6 && error == std::errc() && end == stored.data() + stored.size()) return hex;
    return kDefaultInk[static_cast<std::size_t>(design)];
}

std::string ValidPlateText(std::string_view typed) {
    std::string out;
    for (char ch : typed) {
        if (out.size() == kPlateTextLength) break;
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c >= 'a' && c <= 'z') out += static_cast<char>(c - 'a' + 'A');
        else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-') out += ch;
    }
    // Spaces alone make no plate.
    if (out.find_first_not_of(' ') == std::string::npos) return std::string(kDefaultPlateText);
    return out;
}

}  // namespace cabbie::garage
