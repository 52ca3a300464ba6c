/*
 * Turns colour indices into colours and writes them into a car's existing material objects. The
 * indices come from a preview or, through StoredLook, from the store, and both routes clamp
 * against the same lists, so an index past the end still lands on an entry.
 */
#include "game/garage/CarLook.h"

#include "engine/store/Prefs.h"
#include "game/common/ClampIndex.h"
#include "game/store/PrefKeys.h"

namespace cabbie::garage {
namespace {

void Put(const std::shared_ptr<Material>& material, const std::vector<Vector4>& list, int index, const char* table) {
    if (!material || list.empty()) return;
    // An empty list has to be turned away first, as it has no entry to clamp to.
    const Vector4 c = list[static_cast<std::size_t>(ClampIndex(index, static_cast<int>(list.size()), table))];
    // Glass keeps its own see-through amount.
    material->color = Vector4(c.r, c.g, c.b, material->color.a);
}

}  // namespace

void PutLook(const CarLookMaterials& car, const CarColours& colours, CarLookChoice choice) {
    Put(car.paint, colours.paints, choice.paint, "paint");
    Put(car.glass, colours.windows, choice.window, "window colour");
    Put(car.rim, colours.rims, choice.rim, "rim colour");
}

CarLookChoice StoredLook(int car, const CarColours& colours) {
    auto read = [](const std::string& key, const std::vector<Vector4>& list, const char* table) {
        return ClampIndex(Prefs::GetInt(key), static_cast<int>(list.size()), table);
    };
    // Clamping happens on the way out only; the stored number stays as it was.
    return {read(PrefKeys::PaintApplied(car), colours.paints, "paint"),
            read(PrefKeys::WindowColorApplied(car), colours.windows, "window colour"),
            read(PrefKeys::RimColorApplied(car), colours.rims, "rim colour")};
}

}  // namespace cabbie::garage
