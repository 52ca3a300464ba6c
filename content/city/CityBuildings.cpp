// Building lots: a row of buildings faces each street, styled by district, kept clear of
// every road, the river, parks, parking grounds and each other. The site's own buildings
// belong to its variants.
#include <cmath>

#include "content/city/CityBuild.h"

namespace cabbie::city::build {
namespace {

struct LotStyle {
    BuildingStyle style, alternate;
    float alternateShare;        // 0..1 of lots in the alternate style
    Vector2 width, depth;        // m, ranges along and away from the street
    Vector2 height, altHeight;   // m
    float setback;               // m, from the walkway to the front wall
    float gap;                   // m, between neighbours
};

LotStyle StyleOf(District d) {
    using S = BuildingStyle;
    switch (d) {
        case District::Downtown:
            return {S::Tower, S::OfficeBlock, 0.45f, {22, 36}, {20, 28}, {45, 150}, {18, 40}, 1.5f, 3.0f};
        case District::OldTown:
            return {S::Townhouse, S::Townhouse, 0.0f, {7, 13}, {9, 14}, {6, 13}, {6, 13}, 1.2f, 0.6f};
        case District::Riverside:
            return {S::Apartment, S::OfficeBlock, 0.15f, {20, 36}, {14, 24}, {14, 36}, {16, 30}, 3.0f, 4.0f};
        case District::Harbour:
            return {S::Warehouse, S::Warehouse, 0.0f, {30, 60}, {20, 36}, {8, 15}, {8, 15}, 4.0f, 6.0f};
        default:
            return {S::House, S::House, 0.0f, {9, 13}, {8, 11}, {5, 8.5f}, {5, 8.5f}, 5.0f, 6.0f};
    }
}

// Buildings keep off the water's edge: a walkway on the banks, a crane apron on the quay.
Box2 QuayMargin(Box2 box, District d) {
    box.half += d == District::Harbour ? 16.0f : 3.0f;
    return box;
}

bool InsideMap(const Box2& box) {
    for (const Vector2& c : box.Corners())
        if (std::abs(c.x) > CityPlan::kHalfSize - 2.0f || std::abs(c.y) > CityPlan::kHalfSize - 2.0f)
            return false;
    return true;
}

void Add(CityPlan& plan, Clearance& clear, District d, BuildingStyle style, Variant variant,
         Box2 box, float height, int street = -1) {
    plan.buildings.push_back({d, style, variant, box, height, street});
    if (variant == Variant::Both) clear.AddBuilding(box);
}

void StreetFronts(CityPlan& plan, Clearance& clear, RandomGenerator& rng) {
    const auto& streets = plan.streets.streets();
    const Box2 site = SiteArea();
    for (std::size_t s = 0; s < streets.size(); ++s) {
        const roads::RoadPlan& road = plan.streets.roadOf(streets[s]);
        const RoadInfo& info = plan.infoOfStreet(static_cast<int>(s));
        if (road.bridge || info.kind == RoadKind::Bridge || info.variant != Variant::Both) continue;
        const auto& line = streets[s].line;
        for (int side : {1, -1}) {
            for (std::size_t i = 0; i + 1 < line.size(); ++i) {
                const Vector2 a = Xz(line[i]), b = Xz(line[i + 1]);
                const float segment = glm::length(b - a);
                if (segment < 1.0f) continue;
                const Vector2 dir = (b - a) / segment, right{dir.y, -dir.x};
                float at = 0.0f;
                while (at < segment) {
                    const Vector2 p = a + dir * at;
                    const District d = plan.DistrictAt(OnGround(p));
                    const LotStyle st = StyleOf(d);
                    const bool alt = rng.Value() < st.alternateShare;
                    const float w = rng.Range(st.width.x, st.width.y);
                    const float depth = rng.Range(st.depth.x, st.depth.y);
                    const float front = road.totalWidth() * 0.5f + st.setback;
                    Box2 box{p + dir * (w * 0.5f) + right * (side * (front + depth * 0.5f)),
                             {w * 0.5f, depth * 0.5f}, dir};
                    // Cheapest checks first: most candidates fail on a neighbour.
                    const bool fits = !site.Contains(box.centre) && InsideMap(box) &&
                                      plan.DistrictAt(OnGround(box.centre)) == d &&
                                      !clear.HitsBuilding(box, st.gap) &&
                                      clear.ClearOfRoads(box, 0.3f) && !clear.InOpenSpace(box) &&
                                      !clear.InRiver(QuayMargin(box, d));
                    if (!fits) {
                        at += 3.0f;
                        continue;
                    }
                    const float h = alt ? rng.Range(st.altHeight.x, st.altHeight.y)
                                        : rng.Range(st.height.x, st.height.y);
                    Add(plan, clear, d, alt ? st.alternate : st.style, Variant::Both, box, h,
                        static_cast<int>(s));
                    at += w + st.gap;
                }
            }
        }
    }
}

void Landmarks(CityPlan& plan, Clearance& clear) {
    using S = BuildingStyle;
    auto box = [](Vector2 lo, Vector2 hi) { return Box2::Aligned(lo, hi); };
    Add(plan, clear, District::Greenwood, S::School, Variant::Both, box({40, 505}, {150, 545}), 9.0f);
    const Box2 square = MarketSquareArea();
    Add(plan, clear, District::OldTown, S::MarketHall, Variant::Both,
        Box2{square.centre, {14, 9}, {1, 0}}, 8.0f);
    // Airport: terminal, control tower and a hangar.
    Add(plan, clear, District::Airport, S::Terminal, Variant::Airport, box({-730, 585}, {-550, 640}), 16.0f);
    Add(plan, clear, District::Airport, S::ControlTower, Variant::Airport, box({-494, 643}, {-480, 657}), 42.0f);
    Add(plan, clear, District::Airport, S::Hangar, Variant::Airport, box({-470, 690}, {-422, 740}), 18.0f);
    // Cargo sheds south of Depot Road; the station keeps its goods sheds there instead.
    Add(plan, clear, District::Airport, S::Hangar, Variant::Airport, box({-770, 250}, {-700, 300}), 14.0f);
    Add(plan, clear, District::Airport, S::Hangar, Variant::Airport, box({-680, 255}, {-610, 305}), 14.0f);
    Add(plan, clear, District::CentralStation, S::Warehouse, Variant::TrainStation,
        box({-770, 262}, {-640, 295}), 9.0f);
    // Central Station: the hall with platform canopies over the tracks.
    Add(plan, clear, District::CentralStation, S::StationHall, Variant::TrainStation,
        box({-710, 582}, {-570, 642}), 22.0f);
    Add(plan, clear, District::CentralStation, S::PlatformCanopy, Variant::TrainStation,
        box({-715, 665}, {-605, 671}), 5.0f);
    Add(plan, clear, District::CentralStation, S::PlatformCanopy, Variant::TrainStation,
        box({-715, 689}, {-605, 695}), 5.0f);
}

}  // namespace

void PlaceBuildings(CityPlan& plan, RandomGenerator& rng) {
    Clearance clear(plan);
    Landmarks(plan, clear);
    StreetFronts(plan, clear, rng);
}

}  // namespace cabbie::city::build
