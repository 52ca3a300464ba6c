/*
 * Paints the city plan from above into an RGB image and writes it as a PNG. RenderCityMap lays
 * down ground, water, paving, roads, buildings and markers in turn through a Canvas, where later
 * shapes simply replace the pixels of earlier ones, so the drawing order decides what stays
 * visible. Positions go from world metres to pixels through CityMapImage::ToPixel, which uses the
 * image's size and view; both must therefore be set before drawing starts.
 */
#include "content/city/CityMapImage.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>

namespace cabbie::city {
namespace {

using Colour = std::array<std::uint8_t, 3>;

Colour Mix(Colour a, Colour b, float t) {
    Colour c;
    // The channels are subtracted as ints, so fading to a darker colour works: 200 towards 40 at
    // 0.25 gives 160. Clamping t keeps the result within a byte.
    for (int i = 0; i < 3; ++i) c[i] = static_cast<std::uint8_t>(a[i] + (b[i] - a[i]) * std::clamp(t, 0.0f, 1.0f));
    return c;
}

// Draws in world metres into an image it only refers to, so the image must outlive it. The scale,
// in pixels per metre, is taken once at construction; changing the image's size or view afterwards
// would leave it out of step with ToPixel.
class Canvas {
public:
    explicit Canvas(CityMapImage& image) : img_(image), scale_(image.size / image.view.span) {}

    void Fill(Colour c) {
        for (std::size_t i = 0; i < img_.rgb.size(); i += 3) std::copy(c.begin(), c.end(), &img_.rgb[i]);
    }
    // Everything within `radius` metres of the segment.
    void Capsule(Vector2 a, Vector2 b, float radius, Colour c) {
        const Vector2 pa = img_.ToPixel(a), pb = img_.ToPixel(b);
        // At least half a pixel, so thin lines do not vanish on small maps. A 0.5 m lamp at 0.5
        // pixels per metre would have a radius of 0.25 and is drawn with 0.5.
        const float r = std::max(0.5f, radius * scale_);
        // The loops cover only the shape's bounds cut to the image; for a shape wholly outside,
        // the start passes the end and nothing is drawn.
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min(pa.x, pb.x) - r)));
        const int x1 = std::min(img_.size - 1, static_cast<int>(std::ceil(std::max(pa.x, pb.x) + r)));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min(pa.y, pb.y) - r)));
        const int y1 = std::min(img_.size - 1, static_cast<int>(std::ceil(std::max(pa.y, pb.y) + r)));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (PointSegmentDistance({x + 0.5f, y + 0.5f}, pa, pb) <= r) Put(x, y, c);
    }
    void Line(const std::vector<Vector3>& line, float radius, Colour c) {
        for (std::size_t i = 0; i + 1 < line.size(); ++i) Capsule(Xz(line[i]), Xz(line[i + 1]), radius, c);
    }
    void Polygon(const Polygon2& poly, Colour c) {
        // For an empty polygon these bounds stay inverted, so the loops below do not run.
        Vector2 lo{1e9f}, hi{-1e9f};
        for (Vector2 p : poly) {
            const Vector2 q = img_.ToPixel(p);
            lo = glm::min(lo, q), hi = glm::max(hi, q);
        }
        Polygon2 pix;
        for (Vector2 p : poly) pix.push_back(img_.ToPixel(p));
        for (int y = std::max(0, static_cast<int>(lo.y)); y <= std::min(img_.size - 1, static_cast<int>(hi.y)); ++y)
            for (int x = std::max(0, static_cast<int>(lo.x)); x <= std::min(img_.size - 1, static_cast<int>(hi.x)); ++x)
                if (PointInPolygon({x + 0.5f, y + 0.5f}, pix)) Put(x, y, c);
    }
    void Box(const Box2& b, Colour c) {
        const auto k = b.Corners();
        // Works because Corners goes round the outline in order.
        Polygon({k.begin(), k.end()}, c);
    }
    // A segment of zero length, which PointSegmentDistance measures as a point, so the capsule
    // becomes a disc.
    void Dot(Vector2 p, float radius, Colour c) { Capsule(p, p, radius, c); }

private:
    void Put(int x, int y, Colour c) {
        if (x < 0 || y < 0 || x >= img_.size || y >= img_.size) return;
        // Rows are stored one after another from the top, three bytes to a pixel. The index is
        // worked out in size_t so that large images do not overflow an int.
        std::copy(c.begin(), c.end(), &img_.rgb[(static_cast<std::size_t>(y) * img_.size + x) * 3]);
    }
    CityMapImage& img_;
    float scale_;
};

// Indexed by the District value, so the rows must follow the order of that enum.
constexpr Colour kGround[kDistrictCount] = {
    {200, 200, 196},  // Downtown: paved plazas
    {214, 196, 170},  // Old Town: warm stone
    {190, 214, 186},  // Riverside
    {186, 186, 180},  // Harbour: concrete
    {170, 206, 150},  // Greenwood: gardens
    {196, 204, 176},  // Airport
    {196, 204, 176},  // Central Station
};
constexpr Colour kWater{90, 150, 205}, kWalkway{228, 226, 220}, kRoad{88, 90, 96},
    kRing{70, 72, 80}, kPark{122, 182, 104}, kTree{52, 122, 62}, kParking{150, 150, 156},
    kBridge{176, 150, 120}, kClosable{232, 110, 40}, kStop{214, 40, 160}, kTrack{110, 80, 60},
    kRunway{76, 76, 80}, kApron{168, 168, 172}, kLamp{250, 230, 120}, kCrane{230, 170, 30};

Colour BuildingColour(const BuildingLot& b) {
    using S = BuildingStyle;
    // Grey remains for a style the switch does not name. The darkening below grows with height and
    // stops at 0.55, reached at 143 m.
    Colour base{150, 150, 150};
    switch (b.style) {
        case S::Tower: base = {84, 150, 160}; break;        // teal glass
        case S::OfficeBlock: base = {130, 150, 170}; break;
        case S::Townhouse: base = {186, 104, 76}; break;    // warm brick
        case S::MarketHall: base = {200, 150, 70}; break;
        case S::Apartment: base = {220, 196, 150}; break;
        case S::Warehouse: base = {120, 110, 120}; break;
        case S::House: base = {226, 140, 110}; break;       // tiled roofs
        case S::School: base = {230, 190, 80}; break;
        case S::Terminal: case S::StationHall: base = {240, 240, 236}; break;
        case S::ControlTower: base = {250, 250, 250}; break;
        case S::Hangar: base = {160, 170, 180}; break;
        case S::PlatformCanopy: base = {200, 90, 70}; break;
    }
    // Taller buildings read darker from above, like their shadows.
    return Mix(base, {40, 40, 50}, std::min(0.55f, b.height / 260.0f));
}

}  // namespace

// World z points up the image while pixel rows count down, hence the flipped y. With the view
// centred on 0, a span of 100 m and 200 pixels, the point (10, 20) lands on pixel (120, 60).
Vector2 CityMapImage::ToPixel(Vector2 w) const {
    const float s = size / view.span, half = 0.5f * view.span;
    return {(w.x - view.centre.x + half) * s, (view.centre.y + half - w.y) * s};
}

std::array<std::uint8_t, 3> CityMapImage::At(Vector2 w) const {
    const Vector2 p = ToPixel(w);
    // Points outside the view read the nearest edge pixel. The image must have at least one pixel.
    const int x = std::clamp(static_cast<int>(p.x), 0, size - 1), y = std::clamp(static_cast<int>(p.y), 0, size - 1);
    const std::size_t i = (static_cast<std::size_t>(y) * size + x) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

CityMapImage RenderCityMap(const CityPlan& plan, Variant variant, int size, MapView view) {
    CityMapImage img;
    img.size = size;
    img.view = view;
    img.rgb.assign(static_cast<std::size_t>(size) * size * 3, 0);
    Canvas c(img);
    auto shown = [variant](Variant v) { return v == Variant::Both || v == variant; };

    // Downtown's colour is the base for the whole image, so its areas are not drawn again in the
    // list below.
    c.Fill(kGround[0]);
    const District districts[] = {District::OldTown, District::Riverside, District::Harbour,
                                  District::Greenwood, District::Airport};
    for (District d : districts)
        for (const Box2& b : plan.districtAreas[static_cast<int>(d)]) c.Box(b, kGround[static_cast<int>(d)]);
    for (const Polygon2& p : plan.parks) c.Polygon(p, kPark);
    c.Polygon(plan.river, kWater);
    for (const VariantSite& site : plan.variantSites) {
        if (!shown(site.variant)) continue;
        // The first paved polygon of the airport site is taken as the runway and the others as
        // apron, so their order in the plan matters.
        for (std::size_t i = 0; i < site.paved.size(); ++i)
            c.Polygon(site.paved[i], site.variant == Variant::Airport && i == 0 ? kRunway : kApron);
        for (const Track& t : site.tracks) c.Line(t.line, 1.6f, kTrack);
    }
    for (const ParkingGround& g : plan.parkingGrounds) {
        if (!shown(g.variant)) continue;
        c.Box(g.area, kParking);
        // Bay lines run from both long edges inwards to 0.35 of the half depth, leaving an aisle
        // in the middle. A ground with half.y = 10 gets lines from 10 to 3.5 m and an aisle 7 m
        // wide.
        for (float x = -g.area.half.x + 2.6f; x < g.area.half.x; x += 2.6f)  // bay lines
            for (float side : {-1.0f, 1.0f})
                c.Capsule(g.area.centre + g.area.axis * x + g.area.across() * (side * g.area.half.y),
                          g.area.centre + g.area.axis * x + g.area.across() * (side * g.area.half.y * 0.35f),
                          0.15f, {235, 235, 235});
    }
    // Roads: walkways first, then carriageways on top; bridges over the water.
    const auto& streets = plan.streets.streets();
    // The walkway bands of the streets are finished before the first carriageway is drawn. Done
    // street by street, the walkway of a later street would cut across the carriageway of an
    // earlier one at a junction.
    for (std::size_t s = 0; s < streets.size(); ++s) {
        const auto& road = plan.streets.roadOf(streets[s]);
        if (shown(plan.infoOfStreet(static_cast<int>(s)).variant) || variant == Variant::Both)
            c.Line(streets[s].line, road.totalWidth() * 0.5f,
                   plan.infoOfStreet(static_cast<int>(s)).kind == RoadKind::Bridge ? kBridge : kWalkway);
    }
    for (std::size_t s = 0; s < streets.size(); ++s) {
        const auto& road = plan.streets.roadOf(streets[s]);
        const RoadInfo& info = plan.infoOfStreet(static_cast<int>(s));
        if (!shown(info.variant)) continue;
        c.Line(streets[s].line, road.carriageWidth() * 0.5f,
               info.kind == RoadKind::Ring || info.kind == RoadKind::Bridge ? kRing : kRoad);
    }
    // Dashed centre lines on two-way roads.
    for (std::size_t s = 0; s < streets.size(); ++s) {
        const auto& road = plan.streets.roadOf(streets[s]);
        // One-way roads get no centre line.
        if (road.lanesBackward == 0 || road.lanesForward == 0 || !shown(plan.infoOfStreet(int(s)).variant))
            continue;
        const auto& line = streets[s].line;
        float travelled = 0.0f;
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            const Vector2 a = Xz(line[i]), b = Xz(line[i + 1]);
            const float len = glm::length(b - a);
            for (float t = std::fmod(travelled, 6.0f); t + 3.0f < len; t += 6.0f)
                c.Capsule(glm::mix(a, b, t / len), glm::mix(a, b, (t + 3.0f) / len), 0.12f, {236, 236, 230});
            travelled += len;
        }
    }
    // Comes after the road passes, which would otherwise paint over the marked bridge part.
    c.Line(plan.bridgePartToDisable.deck, 2.0f, kClosable);
    for (const BuildingLot& b : plan.buildings)
        if (shown(b.variant)) c.Box(b.footprint, BuildingColour(b));
    for (const Tree& t : plan.trees) c.Dot(Xz(t.position), 2.2f, kTree);
    for (const Furniture& f : plan.furniture) {
        if (!shown(f.variant)) continue;
        // A crane is drawn as 12 m along z by 6 m along x, whatever its heading. Of the other
        // kinds only lamps are shown.
        if (f.kind == FurnitureKind::Crane) c.Box(Box2{Xz(f.position), {6, 3}, {0, 1}}, kCrane);
        else if (f.kind == FurnitureKind::Lamp) c.Dot(Xz(f.position), 0.5f, kLamp);
    }
    for (const DistrictAnchors& a : plan.anchors) {
        // The airport and the station share one site, so the stops of either appear only on the
        // map of its own variant. The other districts' stops are drawn on both.
        if ((a.district == District::Airport && variant != Variant::Airport) ||
            (a.district == District::CentralStation && variant != Variant::TrainStation))
            continue;
        for (const StopPoint& s : a.stops) c.Dot(Xz(s.position), 2.5f, kStop);
    }
    return img;
}

// Draws over a finished map, using the view stored in the image. `width` is the full width in
// metres, and a line of fewer than two points draws nothing.
void DrawRouteLine(CityMapImage& image, std::span<const Vector3> line, float width) {
    Canvas c(image);
    for (std::size_t i = 0; i + 1 < line.size(); ++i)
        c.Capsule(Xz(line[i]), Xz(line[i + 1]), width * 0.5f, kStop);
}

bool WritePng(const CityMapImage& image, const std::filesystem::path& file) {
    // The last argument is the length of a row in bytes; rows are packed without padding, as
    // Canvas writes them. The library returns 0 on failure, which becomes false here.
    return stbi_write_png(file.c_str(), image.size, image.size, 3, image.rgb.data(), image.size * 3) != 0;
}

}  // namespace cabbie::city
