// The streets of the city: ring road, avenues, the river banks and bridges, and each
// district's own street pattern. Roads are drawn as centre lines; the street network cuts
// them into streets wherever they cross.
#include <cmath>
#include <functional>
#include <numbers>

#include "content/city/CityBuild.h"

namespace cabbie::city::build {
namespace {

using roads::RoadPlan;

float SmoothStep(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Road shapes by kind: lanes each way, lane width (m), walkway (m), speed limit (km/h).
RoadPlan Shape(int forward, int backward, float laneWidth, float sidewalk, float speed) {
    RoadPlan r;
    r.lanesForward = forward;
    r.lanesBackward = backward;
    r.laneWidth = laneWidth;
    r.sidewalkWidth = sidewalk;
    r.speedLimit = speed;
    return r;
}
RoadPlan RingShape() { return Shape(2, 2, 3.5f, 3.0f, 70.0f); }
RoadPlan AvenueShape() { return Shape(2, 2, 3.5f, 3.5f, 50.0f); }
RoadPlan DowntownShape() { return Shape(1, 1, 3.25f, 3.0f, 40.0f); }
RoadPlan OneWayShape() { return Shape(2, 0, 3.25f, 3.0f, 40.0f); }
RoadPlan OldTownShape() { return Shape(1, 1, 3.0f, 1.8f, 30.0f); }
RoadPlan SuburbShape() { return Shape(1, 1, 3.25f, 2.0f, 40.0f); }
RoadPlan RiversideShape() { return Shape(1, 1, 3.5f, 2.5f, 40.0f); }
RoadPlan DockShape() { return Shape(2, 2, 3.75f, 2.0f, 50.0f); }
RoadPlan DockStreetShape() { return Shape(1, 1, 3.75f, 2.0f, 40.0f); }

class RoadDrawer {
public:
    RoadDrawer(CityPlan& plan, RandomGenerator& rng) : plan_(plan), rng_(rng) {}

    int Add(std::string name, RoadPlan shape, std::vector<Vector3> line, District district,
            RoadKind kind, Variant variant = Variant::Both) {
        shape.name = std::move(name);
        shape.line = std::move(line);
        shape.owner = static_cast<int>(plan_.roadInfo.size());
        plan_.roadInfo.push_back({district, kind, variant});
        return plan_.streets.AddRoad(std::move(shape));
    }

    // A straight line split every `step` metres with the inner points pushed sideways by up
    // to `wobble` metres: streets that grew rather than were drawn.
    std::vector<Vector3> Crooked(Vector2 a, Vector2 b, float step, float wobble) {
        const float length = glm::length(b - a);
        const int pieces = std::max(1, static_cast<int>(std::round(length / step)));
        const Vector2 dir = (b - a) / length, side{-dir.y, dir.x};
        std::vector<Vector3> line;
        for (int i = 0; i <= pieces; ++i) {
            Vector2 p = glm::mix(a, b, static_cast<float>(i) / pieces);
            if (i > 0 && i < pieces) p += side * rng_.Range(-wobble, wobble);
            line.push_back(OnGround(p));
        }
        return line;
    }

    static std::vector<Vector3> Straight(Vector2 a, Vector2 b) { return {OnGround(a), OnGround(b)}; }
    static std::vector<Vector3> Through(std::initializer_list<Vector2> points) {
        std::vector<Vector3> line;
        for (Vector2 p : points) line.push_back(OnGround(p));
        return line;
    }
    // x = f(z) from z0 to z1.
    static std::vector<Vector3> AlongZ(const std::function<float(float)>& x, float z0, float z1,
                                       float step) {
        std::vector<Vector3> line;
        const int n = std::max(1, static_cast<int>(std::abs(z1 - z0) / step));
        for (int i = 0; i <= n; ++i) {
            const float z = z0 + (z1 - z0) * i / n;
            line.push_back({x(z), 0.0f, z});
        }
        return line;
    }

private:
    CityPlan& plan_;
    RandomGenerator& rng_;
};

// Pieces of the segment a-b (as parameter ranges) where `inside` holds, found by stepping
// and bisecting so the cut ends lie on the boundary.
std::vector<std::pair<float, float>> InsideRanges(Vector2 a, Vector2 b,
                                                  const std::function<bool(Vector2)>& inside) {
    const float length = glm::length(b - a);
    const int steps = std::max(2, static_cast<int>(length / 2.0f));
    auto at = [&](float t) { return inside(glm::mix(a, b, t)); };
    auto edge = [&](float lo, float hi) {  // at(lo) != at(hi)
        const bool startIn = at(lo);
        for (int i = 0; i < 30; ++i) {
            const float mid = 0.5f * (lo + hi);
            (at(mid) == startIn ? lo : hi) = mid;
        }
        return 0.5f * (lo + hi);
    };
    std::vector<std::pair<float, float>> ranges;
    bool in = at(0.0f);
    float start = 0.0f;
    for (int i = 1; i <= steps; ++i) {
        const float t0 = static_cast<float>(i - 1) / steps, t1 = static_cast<float>(i) / steps;
        if (at(t1) == in) continue;
        const float cut = edge(t0, t1);
        if (in) ranges.emplace_back(start, cut);
        else start = cut;
        in = !in;
    }
    if (in) ranges.emplace_back(start, 1.0f);
    return ranges;
}

Vector2 Pt(float x, float z) { return {x, z}; }

// Where a road's line passes a given x (or z): the other coordinate there, nudged `past`
// metres further so a street drawn to it surely crosses it.
float ZAtX(const std::vector<Vector3>& line, float x, float past = 0.0f) {
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vector3 a = line[i - 1], b = line[i];
        if ((a.x - x) * (b.x - x) <= 0.0f && a.x != b.x) {
            const float z = a.z + (b.z - a.z) * (x - a.x) / (b.x - a.x);
            return z + past;
        }
    }
    return line.back().z + past;
}
float XAtZ(const std::vector<Vector3>& line, float z, float past = 0.0f) {
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vector3 a = line[i - 1], b = line[i];
        if ((a.z - z) * (b.z - z) <= 0.0f && a.z != b.z)
            return a.x + (b.x - a.x) * (z - a.z) / (b.z - a.z) + past;
    }
    return line.back().x + past;
}

// A hump-backed bridge between two bank junctions. The deck lies flat at street level until
// it is clear of the junction square at each end, so the crossing lanes and turning cars
// there meet no step; from there it rises and falls on a sine-squared profile, which joins
// the flat ends without a kink. The first and last kBridgeRamp metres are approach ramps,
// roads of their own that are not bridge roads: their lanes climb only the first metre or
// so, and every lane of the bridge road itself runs well above the ground.
constexpr float kBridgeFlat = 20.0f;  // m from each bank node, past the junction square
constexpr float kBridgeRamp = 36.0f;  // m from each bank node to where the deck road starts

Bridge BridgeWithRamps(RoadDrawer& d, const std::string& name, RoadPlan shape, Vector2 a, Vector2 b,
                       float rise, District district, bool closable) {
    const float length = glm::length(b - a);
    auto at = [&](float s) {
        const float t = std::clamp((s - kBridgeFlat) / (length - 2.0f * kBridgeFlat), 0.0f, 1.0f);
        if (t <= 0.0f || t >= 1.0f) return OnGround(glm::mix(a, b, s / length));
        const float hump = std::sin(std::numbers::pi_v<float> * t);
        return OnGround(glm::mix(a, b, s / length), rise * hump * hump);
    };
    auto piece = [&](float s0, float s1) {
        std::vector<Vector3> line;
        // Points well over the network's snap distance apart, so the ramps and the deck meet
        // end to end at one node, not one point short of it.
        const int n = std::max(1, static_cast<int>(std::ceil((s1 - s0) / 8.0f)));
        for (int i = 0; i <= n; ++i) line.push_back(at(s0 + (s1 - s0) * static_cast<float>(i) / n));
        return line;
    };
    RoadPlan ramp = shape;
    ramp.closable = closable;
    shape.bridge = true;
    shape.closable = closable;
    Bridge bridge;
    bridge.name = name;
    bridge.width = shape.totalWidth();
    bridge.hasClosableSection = closable;
    bridge.approaches.push_back(d.Add(name, ramp, piece(0.0f, kBridgeRamp), district, RoadKind::Bridge));
    bridge.road = d.Add(name, shape, piece(kBridgeRamp, length - kBridgeRamp), district, RoadKind::Bridge);
    bridge.approaches.push_back(d.Add(name, ramp, piece(length - kBridgeRamp, length), district, RoadKind::Bridge));
    bridge.deck = piece(0.0f, length);
    return bridge;
}

struct KeyLines {
    std::vector<Vector3> ringWest, hill;
};

void RingAndBridges(CityPlan& plan, RoadDrawer& d, KeyLines& key) {
    const float zn = 560.0f, zs = -600.0f;
    const Vector2 nw = Pt(WestBankRoadX(zn), zn), ne = Pt(QuayRoadX(zn), zn);
    const Vector2 sw = Pt(WestBankRoadX(zs), zs), se = Pt(QuayRoadX(zs), zs);
    key.ringWest = RoadDrawer::Through({nw, Pt(120, 590), Pt(-120, 600), Pt(-330, 592), Pt(-395, 540),
                               Pt(-400, 380), Pt(-400, 200), Pt(-470, 110), Pt(-600, 20),
                               Pt(-620, -150), Pt(-620, -420), Pt(-590, -560), Pt(-480, -610),
                               Pt(-200, -625), Pt(60, -615), sw});
    d.Add("Ring Road", RingShape(), key.ringWest, District::Downtown, RoadKind::Ring);
    d.Add("Ring Road", RingShape(),
          RoadDrawer::Through({se, Pt(600, -610), Pt(700, -480), Pt(710, -150), Pt(700, 200),
                               Pt(680, 450), Pt(600, 560), Pt(480, 570), ne}),
          District::Riverside, RoadKind::Ring);
    RoadPlan north = RingShape();
    north.closable = true;
    plan.bridges.push_back(BridgeWithRamps(d, "Kingfisher Bridge", north, nw, ne, 4.0f,
                                           District::Riverside, true));
    plan.bridges.push_back(BridgeWithRamps(d, "Harbour Bridge", RingShape(), sw, se, 7.0f,
                                           District::Harbour, false));
}

void BankRoadsAndAvenues(RoadDrawer& d, const KeyLines& key) {
    d.Add("River Road", Shape(1, 1, 3.5f, 3.0f, 50.0f),
          RoadDrawer::AlongZ(WestBankRoadX, -750.0f, 760.0f, 30.0f), District::Downtown,
          RoadKind::Avenue);
    d.Add("Quay Avenue", AvenueShape(), RoadDrawer::AlongZ(QuayRoadX, -760.0f, 760.0f, 30.0f),
          District::Riverside, RoadKind::Avenue);
    d.Add("Central Avenue", AvenueShape(), RoadDrawer::Straight(Pt(-80, -750), Pt(-80, ZAtX(key.hill, -80.0f, 0.5f))),
          District::Downtown, RoadKind::Avenue);
    d.Add("Union Avenue", AvenueShape(),
          RoadDrawer::Straight(Pt(-760, 60), Pt(WestBankRoadX(60) + 0.5f, 60)), District::Downtown,
          RoadKind::Avenue);
    d.Add("Old Wall Road", SuburbShape(),
          RoadDrawer::Straight(Pt(-760, -250), Pt(WestBankRoadX(-250) + 0.5f, -250)),
          District::OldTown, RoadKind::Street);
    d.Add("Park Road", SuburbShape(),
          RoadDrawer::Straight(Pt(-400, 385), Pt(WestBankRoadX(385) + 0.5f, 385)),
          District::Greenwood, RoadKind::Street);
    d.Add("Willow Way", SuburbShape(), RoadDrawer::Straight(Pt(-760, -750), Pt(-760, 130)),
          District::Greenwood, RoadKind::Street);
    d.Add("Harbour Lane", OldTownShape(),
          RoadDrawer::Straight(Pt(-760, -750), Pt(WestBankRoadX(-750) + 0.5f, -750)),
          District::OldTown, RoadKind::Street);
}

void Downtown(RoadDrawer& d, const KeyLines& key) {
    // North-south: one-way pairs either side of the avenue; two-way streets at the edges.
    struct Ns { float x; int way; const char* name; };  // way: +1 north, -1 south, 0 both
    for (const Ns& s : {Ns{-330, 0, "Foundry Street"}, Ns{-260, 1, "King Street"},
                        Ns{-190, -1, "Queen Street"}, Ns{30, 1, "Bank Street"},
                        Ns{100, -1, "Exchange Street"}, Ns{170, 0, "Mercer Street"}}) {
        const Vector2 south = Pt(s.x, -250), north = Pt(s.x, 385);
        if (s.way == 0)
            d.Add(s.name, DowntownShape(), RoadDrawer::Straight(south, north), District::Downtown,
                  RoadKind::Street);
        else
            d.Add(s.name, OneWayShape(),
                  s.way > 0 ? RoadDrawer::Straight(south, north) : RoadDrawer::Straight(north, south),
                  District::Downtown, RoadKind::Street);
    }
    // East-west: the western ends run on past the ring road into Greenwood West.
    struct Ew { float z; int way; const char* name; };  // way: +1 east, -1 west
    for (const Ew& s : {Ew{-190, 0, "Tanner Street"}, Ew{-120, 1, "Market Street"},
                        Ew{-50, -1, "Church Street"}, Ew{130, 0, "Harrow Street"},
                        Ew{200, 1, "Regent Street"}, Ew{270, -1, "Albion Street"},
                        Ew{335, 0, "Garden Street"}}) {
        const float east = WestBankRoadX(s.z) + 0.5f;
        float west = -400.0f;
        if (s.z < 200.0f) {
            west = XAtZ(key.ringWest, s.z);  // the ring road crosses here
            d.Add(std::string(s.name) + " West", SuburbShape(),
                  RoadDrawer::Straight(Pt(-760, s.z), Pt(west, s.z)), District::Greenwood,
                  RoadKind::Street);
        }
        const Vector2 a = Pt(west, s.z), b = Pt(east, s.z);
        if (s.way == 0)
            d.Add(s.name, DowntownShape(), RoadDrawer::Straight(a, b), District::Downtown,
                  RoadKind::Street);
        else
            d.Add(s.name, OneWayShape(),
                  s.way > 0 ? RoadDrawer::Straight(a, b) : RoadDrawer::Straight(b, a),
                  District::Downtown, RoadKind::Street);
    }
    d.Add("Hazel Lane", SuburbShape(), d.Crooked(Pt(-520, -250), Pt(-520, 80), 40.0f, 3.0f),
          District::Greenwood, RoadKind::Street);
}

// Old Town: an irregular grid of narrow, crooked lanes around the market square. Lines that
// would run alongside a bigger road (the ring, the avenue, the square's edges) are left out.
void OldTown(RoadDrawer& d, RandomGenerator& rng, const Box2& square) {
    static constexpr const char* kNames[] = {"Cooper", "Weaver", "Chandler", "Baker", "Mason",
                                             "Potter", "Fletcher", "Glover", "Draper", "Smith",
                                             "Turner", "Carver", "Thatcher", "Miller", "Brewer",
                                             "Cutler", "Sawyer", "Tinker"};
    const auto sq = square.Corners();  // lo-x lo-z, hi-x lo-z, hi-x hi-z, lo-x hi-z
    auto nearSquareEdge = [&](float c, float lo, float hi) {
        return std::abs(c - lo) < 15.0f || std::abs(c - hi) < 15.0f;
    };
    auto outsideSquare = [&](Vector2 p) { return !square.Contains(p, -0.01f); };
    int name = 0;
    auto add = [&](Vector2 a, Vector2 b, const std::function<bool(Vector2)>& inside,
                   const char* suffix) {
        for (auto [t0, t1] : InsideRanges(a, b, inside)) {
            const Vector2 p0 = glm::mix(a, b, t0), p1 = glm::mix(a, b, t1);
            if (glm::length(p1 - p0) < 30.0f) continue;
            d.Add(std::string(kNames[name++ % 18]) + suffix, OldTownShape(),
                  d.Crooked(p0, p1, 22.0f, 2.5f), District::OldTown, RoadKind::Lane);
        }
    };
    // Rows end on Willow Way and River Road; they keep clear of the roads they would meet
    // at a glancing angle.
    for (float z = -300.0f; z > -725.0f; z -= rng.Range(55.0f, 72.0f)) {
        if (std::abs(z - -612.0f) < 35.0f || nearSquareEdge(z, sq[0].y, sq[2].y)) continue;
        add(Pt(-760, z), Pt(WestBankRoadX(z) + 0.5f, z),
            [&](Vector2 p) { return p.x < WestBankRoadX(p.y) && outsideSquare(p); }, " Row");
    }
    // Lanes end on Old Wall Road and Harbour Lane.
    for (float x = -715.0f; x < WestBankRoadX(-500.0f) - 30.0f; x += rng.Range(55.0f, 75.0f)) {
        if (std::abs(x - -80.0f) < 35.0f || (x > -660.0f && x < -560.0f) ||
            nearSquareEdge(x, sq[0].x, sq[2].x))
            continue;
        add(Pt(x, -250), Pt(x, -750), outsideSquare, " Lane");
    }
    d.Add("Market Square", OldTownShape(),
          RoadDrawer::Through({sq[0], sq[1], sq[2], sq[3], sq[0]}), District::OldTown,
          RoadKind::Street);
}

void Greenwood(RoadDrawer& d, KeyLines& key) {
    key.hill = RoadDrawer::Through({Pt(-362.5f, 566), Pt(-400, 620), Pt(-405, 700), Pt(-380, 760),
                                    Pt(-200, 770), Pt(0, 765), Pt(WestBankRoadX(760) + 0.5f, 760)});
    d.Add("Hill Road", SuburbShape(), key.hill, District::Greenwood, RoadKind::Street);
    d.Add("Linden Street", SuburbShape(),
          d.Crooked(Pt(-80, 470), Pt(WestBankRoadX(470) + 0.5f, 470), 45.0f, 4.0f),
          District::Greenwood, RoadKind::Street);
    d.Add("Birch Lane", SuburbShape(), RoadDrawer::Straight(Pt(200, 385), Pt(200, ZAtX(key.ringWest, 200.0f, 0.5f))),
          District::Greenwood, RoadKind::Street);
    d.Add("Rowan Close", SuburbShape(), RoadDrawer::Straight(Pt(-10, 385), Pt(-10, 474)),
          District::Greenwood, RoadKind::Street);
    struct Close { float x; const char* name; };
    for (const Close& c : {Close{-300, "Meadow Lane"}, Close{-190, "Heath Lane"},
                           Close{50, "Fern Lane"}, Close{150, "Moss Lane"}})
        d.Add(c.name, SuburbShape(),
              d.Crooked(Pt(c.x, ZAtX(key.ringWest, c.x, -0.5f)),
                        Pt(c.x + 10.0f, ZAtX(key.hill, c.x + 10.0f, 0.5f)), 35.0f, 5.0f),
              District::Greenwood, RoadKind::Street);
}

void RiversideAndHarbour(RoadDrawer& d) {
    static constexpr const char* kNames[] = {"Wharf Street", "Lantern Street", "Promenade Street",
                                             "Heron Street", "Willowbank Street", "Ferry Street"};
    for (int n = 0; n < 6; ++n) {
        const float z = -60.0f + 100.0f * n;
        d.Add(kNames[n], RiversideShape(),
              d.Crooked(Pt(QuayRoadX(z) - 0.5f, z), Pt(770, z + 8.0f), 50.0f, 5.0f),
              District::Riverside, RoadKind::Street);
    }
    d.Add("Canal Street", RiversideShape(), d.Crooked(Pt(560, -150), Pt(545, 565), 60.0f, 6.0f),
          District::Riverside, RoadKind::Street);
    d.Add("Bellevue Road", RiversideShape(), RoadDrawer::Straight(Pt(770, -760), Pt(770, 760)),
          District::Riverside, RoadKind::Street);
    d.Add("Northbank Road", RiversideShape(),
          RoadDrawer::Straight(Pt(QuayRoadX(760) - 0.5f, 760), Pt(770, 760)), District::Riverside,
          RoadKind::Street);
    // North of the ring road Riverside thins into villas along two quiet streets.
    d.Add("Orchard Street", RiversideShape(),
          d.Crooked(Pt(QuayRoadX(660) - 0.5f, 660), Pt(770, 655), 50.0f, 5.0f), District::Riverside,
          RoadKind::Street);
    d.Add("Chestnut Walk", RiversideShape(),
          d.Crooked(Pt(590, ZAtX(RoadDrawer::Through({Pt(600, 560), Pt(480, 570)}), 590.0f, -0.5f)),
                    Pt(600, 760), 50.0f, 5.0f),
          District::Riverside, RoadKind::Street);
    d.Add("Dock Road", DockShape(), RoadDrawer::Straight(Pt(QuayRoadX(-330) - 0.5f, -330), Pt(770, -330)),
          District::Harbour, RoadKind::Avenue);
    d.Add("Container Road", DockShape(),
          RoadDrawer::Straight(Pt(QuayRoadX(-470) - 0.5f, -470), Pt(770, -470)), District::Harbour,
          RoadKind::Avenue);
    d.Add("Pier Road", DockShape(), RoadDrawer::Straight(Pt(QuayRoadX(-700) - 0.5f, -700), Pt(770, -700)),
          District::Harbour, RoadKind::Avenue);
    d.Add("South Dock Road", DockStreetShape(),
          RoadDrawer::Straight(Pt(QuayRoadX(-760) - 0.5f, -760), Pt(770, -760)), District::Harbour,
          RoadKind::Street);
    d.Add("Warehouse Row", DockStreetShape(), RoadDrawer::Straight(Pt(560, -760), Pt(560, -150)),
          District::Harbour, RoadKind::Street);
}

void Site(CityPlan& plan, RoadDrawer& d) {
    d.Add("Airport Road", Shape(2, 2, 3.5f, 2.5f, 60.0f),
          RoadDrawer::Through({Pt(-400, 300), Pt(-470, 330), Pt(-540, 380), Pt(-600, 450),
                               Pt(-620, 560)}),
          District::Airport, RoadKind::Approach);
    d.Add("Depot Road", Shape(1, 1, 3.75f, 2.0f, 40.0f),
          RoadDrawer::Through({Pt(-540, 380), Pt(-650, 335), Pt(-760, 320)}), District::Airport,
          RoadKind::Service);
    d.Add("Terminal Forecourt", Shape(1, 1, 3.5f, 4.0f, 30.0f),
          RoadDrawer::Straight(Pt(-760, 560), Pt(-620, 560)), District::Airport, RoadKind::Service);
    // One-way past the station hall and over the level crossing; the airport's apron covers it.
    RoadPlan lane = Shape(1, 0, 3.5f, 2.5f, 20.0f);
    lane.closable = true;
    plan.stationLaneRoad = d.Add(
        "Station Lane", lane,
        RoadDrawer::Through({Pt(-740, 560), Pt(-742, 640), Pt(-735, 710), Pt(-700, 725),
                             Pt(-520, 725), Pt(-500, 690), Pt(-505, 560), Pt(-560, 500),
                             Pt(-600.0f - 20.0f * 50.0f / 110.0f, 500)}),
        District::CentralStation, RoadKind::Service, Variant::TrainStation);
}

}  // namespace

float RiverCentreX(float z) { return 330.0f + 30.0f * std::sin(z / 230.0f); }
float RiverHalfWidth(float z) { return 38.0f + 37.0f * SmoothStep(-150.0f, -800.0f, z); }
float WestBankRoadX(float z) { return RiverCentreX(z) - RiverHalfWidth(z) - 18.0f; }
float QuayRoadX(float z) {
    return RiverCentreX(z) + RiverHalfWidth(z) + 18.0f + 52.0f * SmoothStep(-120.0f, -260.0f, z);
}

Box2 SiteArea() { return Box2::Aligned({-800.0f, 160.0f}, {-410.0f, 800.0f}); }

Box2 MarketSquareArea() { return Box2::Aligned({-375.0f, -505.0f}, {-285.0f, -435.0f}); }

void LayRoads(CityPlan& plan, RandomGenerator& rng) {
    RoadDrawer d(plan, rng);
    KeyLines key;
    RingAndBridges(plan, d, key);
    Greenwood(d, key);
    BankRoadsAndAvenues(d, key);
    Downtown(d, key);
    OldTown(d, rng, MarketSquareArea());
    RiversideAndHarbour(d);
    Site(plan, d);
    plan.streets.Build();
}

}  // namespace cabbie::city::build
