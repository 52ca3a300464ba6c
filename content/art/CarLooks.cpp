#include "content/art/CarLooks.h"

#include <algorithm>
#include <array>

#include "content/art/CarModels.h"
#include "content/art/Palette.h"

namespace cabbie::art {
namespace {

using Paints = std::array<unsigned, kPaintsPerCar>;

// Each model's list starts on the cab yellow of the fleet; the rest suit its shape: deep
// classic colours on the old saloons, bright ones on the small town cars, dark and metallic
// tones on the executive and limousine bodies.
constexpr std::array<Paints, kGarageCarCount> kPaints{{
    {palette::kTaxiYellow, 0x1F3A5F, 0x8B1E23, 0x2F5D3A, 0xE8E4DA, 0x222428, 0xC46A1B, 0x6E7B85},  // Metro Classic
    {palette::kTaxiYellow, 0x2463A6, 0xD13B2F, 0x3C8D5A, 0xF2F2F2, 0x1B1D21, 0x7A3E9D, 0xB8BFC6},
    {palette::kTaxiYellow, 0x4FA3D1, 0xE2562A, 0x7CB342, 0xFFFFFF, 0x303338, 0xD4A017, 0x9C2746},
    {palette::kTaxiYellow, 0x14365E, 0x5C1A1B, 0x254D32, 0xD9D4C7, 0x101215, 0x8C6A3D, 0x4A5560},
    {palette::kTaxiYellow, 0x0E7C86, 0xC8102E, 0x5B8C2A, 0xF4F1EA, 0x2B2D31, 0xF28C28, 0x5E4B8B},
    {palette::kTaxiYellow, 0x1D4E89, 0xA4161A, 0x386641, 0xEDEDED, 0x161719, 0xB5651D, 0x8D99AE},
    {palette::kTaxiYellow, 0x283D6B, 0x7F1D1D, 0x35524A, 0xE5E0D8, 0x0F1012, 0x9A7B4F, 0x5A6772},
    {palette::kTaxiYellow, 0x3366CC, 0xE03C31, 0x4C9A2A, 0xFAFAFA, 0x26282C, 0xFF8F00, 0x8E44AD},
    {palette::kTaxiYellow, 0x0B2545, 0x6A040F, 0x1B4332, 0xF0EDE5, 0x0A0A0C, 0x7D5A3C, 0x3D4A57},
    {palette::kTaxiYellow, 0x101820, 0x4A0D12, 0x1C3A2E, 0xF5F3EE, 0x2E3033, 0xA08050, 0x555F6B},  // Royal Limousine
}};

constexpr std::array<unsigned, 6> kWindowTints{palette::kCarGlass, 0x101418, 0x2B3A4A, 0x3A2F22, 0x1E4A2C, 0x3B2244};
constexpr std::array<unsigned, 8> kRims{palette::kRim, 0x1A1A1C, 0xD4AF37, 0xB8BCC2,
                                        0xC0392B, 0x2E86C1, 0xF1C40F, 0xFFFFFF};

std::shared_ptr<Material> CopyOf(const std::shared_ptr<Material>& m) { return std::make_shared<Material>(*m); }

}  // namespace

std::span<const unsigned> CarPaintColours(int car) {
    return kPaints[static_cast<std::size_t>(std::clamp(car, 0, kGarageCarCount - 1))];
}
std::span<const unsigned> WindowTintColours() { return kWindowTints; }
std::span<const unsigned> RimColours() { return kRims; }

CarMaterials OwnCarMaterials(const ArtKit& kit, int car) {
    CarMaterials out;
    out.paint = ArtKit::MakePaint(CarPaintColours(car)[0], "CarPaint");
    out.glass = CopyOf(kit.carGlass);
    out.rim = CopyOf(kit.rim);
    out.plate = CopyOf(kit.plate);
    return out;
}

}  // namespace cabbie::art
