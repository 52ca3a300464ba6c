#pragma once
// The shared materials and textures of the generated art, made once per game from the
// palette. Models built from one kit share materials and meshes, so the renderer draws
// repeated props and cars of one paint in few instanced draws. Paint for a single car (the
// garage's choice) is a material of its own: MakePaint().
#include <memory>
#include <vector>

#include "content/art/Textures.h"
#include "engine/render/Material.h"

namespace cabbie::art {

struct CarMeshes;
struct CarShape;

class ArtKit {
public:
    ArtKit();

    // A fresh body paint from an sRGB hex colour, glossy-free and opaque.
    static std::shared_ptr<Material> MakePaint(unsigned hex, const char* name = "Paint");

    // Vehicles.
    std::shared_ptr<Material> taxiPaint;
    std::vector<std::shared_ptr<Material>> trafficPaints;  // palette::kCarPaints order
    std::shared_ptr<Material> carGlass, trim, tyre, rim, headlight, taillight, plate, taxiSign;
    // Streets.
    std::shared_ptr<Material> roadStraight, roadJunction, roadCrossing, roadPlain;
    std::shared_ptr<Material> sidewalk, kerb, grass, water;
    // Buildings: walls with window bays, and roofs.
    std::shared_ptr<Material> facadeBrick, facadeConcrete, facadeGlass, facadePlaster, roof,
        warehouseWall;
    // Props.
    std::shared_ptr<Material> trunk, leaves, leavesDark, coneOrange, coneWhite, signBlue,
        signRed, metal, coinGold, wood, brass, accent, guideArrow;
    // People: skin tones, clothes and hair in palette order.
    std::vector<std::shared_ptr<Material>> skins, clothes, hair;

    std::shared_ptr<Material> Facade(FacadeStyle style) const;
    // The meshes of a stock garage or traffic car shape, made once with the kit so that every
    // car of that shape draws in the same batches; null for any other shape (garage tuning).
    const CarMeshes* CarMeshesOf(const CarShape& shape) const;

    std::shared_ptr<Material> Road(RoadMarking marking) const;

private:
    struct StockCar;
    std::vector<std::shared_ptr<const StockCar>> stockCars_;
};

}  // namespace cabbie::art
