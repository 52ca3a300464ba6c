/*
 * Creates the shared materials, textures and stock car meshes once, in the constructor, and
 * afterwards only hands them out. Three local helpers make flat, glowing and textured materials,
 * which the constructor stores in public members or in lists kept in palette order. Facade() and
 * Road() turn a style or marking into a stored material, and CarMeshesOf() finds ready meshes by
 * comparing shapes. The members are shared pointers, so changing one material changes everything
 * built with it; MakePaint() is the way to a colour of one's own.
 */
#include "content/art/ArtKit.h"

#include "content/art/CarModels.h"
#include "content/art/Palette.h"

namespace cabbie::art {

// Pairs a shape, which serves as the search key, with the meshes made from it. Because it is
// defined here, the header gets by with forward declarations of both types.
struct ArtKit::StockCar {
    CarShape shape;
    CarMeshes meshes;
};

namespace {

std::shared_ptr<Material> Flat(const char* name, unsigned hex) {
    return MakeMaterial(name, ColorFromHex(hex));
}

// Emission is the material's own colour without its alpha, times `strength`: at 0.5 a channel of
// 0.8 emits 0.4.
std::shared_ptr<Material> Glow(const char* name, unsigned hex, float strength) {
    auto m = Flat(name, hex);
    m->emission = Vector3(m->color) * strength;
    return m;
}

std::shared_ptr<Material> Textured(const char* name, Bitmap picture) {
    auto m = MakeMaterial(name, Vector4(1.0f));
    m->mainTexture = std::make_shared<const Bitmap>(std::move(picture));
    return m;
}

}  // namespace

std::shared_ptr<Material> ArtKit::MakePaint(unsigned hex, const char* name) {
    return Flat(name, hex);
}

ArtKit::ArtKit() {
    taxiPaint = MakePaint(palette::kTaxiYellow, "TaxiPaint");
    // BuildCityBlock() draws indices 0 to 9 into this list without a bounds check, so the palette
    // must keep at least ten paints.
    for (unsigned hex : palette::kCarPaints) trafficPaints.push_back(MakePaint(hex));
    carGlass = Flat("CarGlass", palette::kCarGlass);
    trim = Flat("Trim", palette::kTrim);
    tyre = Flat("Tyre", palette::kTyre);
    rim = Flat("Rim", palette::kRim);
    headlight = Glow("Headlight", palette::kHeadlight, 0.9f);
    taillight = Glow("Taillight", palette::kTaillight, 0.6f);
    plate = Textured("Plate", MakePlateTexture());
    taxiSign = Glow("TaxiSign", palette::kTaxiYellow, 0.5f);

    roadStraight = Textured("RoadStraight", MakeRoadTexture(RoadMarking::Straight));
    roadJunction = Textured("RoadJunction", MakeRoadTexture(RoadMarking::Junction));
    roadCrossing = Textured("RoadCrossing", MakeRoadTexture(RoadMarking::Crossing));
    roadPlain = Textured("RoadPlain", MakeRoadTexture(RoadMarking::Plain));
    sidewalk = Flat("Sidewalk", palette::kSidewalk);
    kerb = Flat("Kerb", palette::kKerb);
    grass = Flat("Grass", palette::kGrass);
    water = Flat("Water", palette::kWater);
    water->color.a = 0.85f;
    water->transparent = true;
    water->water = true;

    facadeBrick = Textured("FacadeBrick", MakeFacadeTexture(FacadeStyle::Brick));
    facadeConcrete = Textured("FacadeConcrete", MakeFacadeTexture(FacadeStyle::Concrete));
    facadeGlass = Textured("FacadeGlass", MakeFacadeTexture(FacadeStyle::Glass));
    facadePlaster = Textured("FacadePlaster", MakeFacadeTexture(FacadeStyle::Plaster));
    roof = Flat("Roof", palette::kRoof);
    warehouseWall = Flat("WarehouseWall", palette::kWarehouse);

    trunk = Flat("Trunk", palette::kTrunk);
    leaves = Flat("Leaves", palette::kLeaves);
    leavesDark = Flat("LeavesDark", palette::kLeavesDark);
    coneOrange = Flat("ConeOrange", palette::kConeOrange);
    coneWhite = Flat("ConeWhite", palette::kWhite);
    signBlue = Flat("SignBlue", palette::kSignBlue);
    signRed = Flat("SignRed", palette::kSignRed);
    metal = Flat("Metal", palette::kMetal);
    coinGold = Glow("CoinGold", palette::kCoinGold, 0.25f);
    wood = Flat("Wood", palette::kWood);
    brass = Flat("Brass", palette::kBrass);
    accent = Glow("Accent", palette::kAccentMagenta, 0.4f);
    guideArrow = Textured("GuideArrow", MakeArrowTexture());
    guideArrow->transparent = true;
    guideArrow->unlit = true;
    guideArrow->doubleSided = true;

    // Garage shapes go in before traffic shapes. The shape is asked for twice, as key and as
    // source of the meshes, so both calls must agree or a lookup would return meshes that do not
    // fit.
    for (int i = 0; i < kGarageCarCount; ++i)
        stockCars_.push_back(std::make_shared<const StockCar>(
            StockCar{GarageCarShape(i), MakeCarMeshes(GarageCarShape(i))}));
    for (int i = 0; i < kTrafficKindCount; ++i)
        stockCars_.push_back(std::make_shared<const StockCar>(
            StockCar{TrafficCarShape(i), MakeCarMeshes(TrafficCarShape(i))}));

    for (unsigned hex : palette::kSkinTones) skins.push_back(Flat("Skin", hex));
    for (unsigned hex : palette::kClothes) clothes.push_back(Flat("Clothes", hex));
    for (unsigned hex : palette::kHair) hair.push_back(Flat("Hair", hex));
}

std::shared_ptr<Material> ArtKit::Facade(FacadeStyle style) const {
    switch (style) {
        case FacadeStyle::Brick: return facadeBrick;
        case FacadeStyle::Concrete: return facadeConcrete;
        case FacadeStyle::Glass: return facadeGlass;
        case FacadeStyle::Plaster: return facadePlaster;
    }
    // Reached only by a value outside the four enumerators, such as a cast integer; the caller
    // still gets a material.
    return facadeConcrete;
}

// Returns the first equal entry, searching in order. The pointer leads into the stored entry, so
// it is valid only while this kit, or a copy that shares the entry, is alive; the caller does not
// own it.
const CarMeshes* ArtKit::CarMeshesOf(const CarShape& shape) const {
    for (const auto& stock : stockCars_)
        if (stock->shape == shape) return &stock->meshes;
    return nullptr;
}

std::shared_ptr<Material> ArtKit::Road(RoadMarking marking) const {
    switch (marking) {
        case RoadMarking::Straight: return roadStraight;
        case RoadMarking::Junction: return roadJunction;
        case RoadMarking::Crossing: return roadCrossing;
        case RoadMarking::Plain: return roadPlain;
    }
    return roadPlain;
}

}  // namespace cabbie::art
