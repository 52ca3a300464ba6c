#include "content/city/CityScene.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

#include "content/art/Buildings.h"
#include "content/art/Props.h"
#include "content/art/Streets.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/StillMeshMerge.h"
#include "game/level/ParkingGroundManager.h"
#include "game/startup/DisableForOneGB.h"
#include "game/startup/MaterialManager.h"
#include "game/startup/ObjectDestruction.h"

namespace cabbie::city {

namespace {

constexpr float kRoadLift = 0.02f;      // m above the ground, so roads never flicker with it
constexpr float kJunctionLift = 0.03f;  // m, junction patches cover the ends of the roads
constexpr float kPatchLift = 0.012f;    // m, lawns, water, car parks
constexpr float kMarkingRepeat = 10.0f; // m of road per repeat of the marking texture
constexpr float kGroundMargin = 60.0f;  // m of land beyond the ring road
constexpr float kGroundSink = 0.05f;    // m the land's collider lies below its picture
constexpr unsigned kRiverPaint = 0x3A7CA5;  // the river's colour, rippling or flat

// The car parks' surfaces: the plain asphalt, then one tint for each of the first Career
// levels, so each of those missions' car parks reads as its own place.
std::vector<std::shared_ptr<Material>> ParkingGroundLooks(const art::ArtKit& kit) {
    std::vector<std::shared_ptr<Material>> looks{kit.roadPlain};
    for (const unsigned tint : {0xC9D4E8u, 0xE8D8C0u, 0xCDE3CBu, 0xE6C9C9u}) {
        auto look = std::make_shared<Material>(*kit.roadPlain);
        look->name = "ParkingGround";
        look->color *= ColorFromHex(tint);
        looks.push_back(std::move(look));
    }
    return looks;
}

// Horizontal unit vector square to dir: +X gives +Z. The height of dir is ignored, so a slope does
// not tilt the result, but dir must have some horizontal length, or normalising divides by zero.
Vector3 Left(Vector3 dir) { return glm::normalize(Vector3(-dir.z, 0.0f, dir.x)); }

// Meshes of one surface kind, split into squares of the map.
class ChunkedSurface {
public:
    ChunkedSurface(std::string name, std::shared_ptr<Material> material)
        : name_(std::move(name)), material_(std::move(material)) {}
    // What each chunk carries besides its mesh (the components that change its look).
    using Decorate = std::function<void(GameObject& chunk, const std::shared_ptr<Material>& material)>;
    void SetDecorator(Decorate decorate) { decorate_ = std::move(decorate); }

    // Picks the builder by the square that p falls in, counted from the map's low corner: 450 m
    // along x and 700 m along z give squares 2 and 3, so key 2003. floor rather than a plain cast
    // keeps points just outside the low edge out of square 0. Keys stay distinct while cz lies
    // between 0 and 999.
    MeshBuilder& At(Vector3 p) {
        const int cx = static_cast<int>(std::floor((p.x + CityPlan::kHalfSize) / kChunkSize));
        const int cz = static_cast<int>(std::floor((p.z + CityPlan::kHalfSize) / kChunkSize));
        // Makes the builder only on the first visit to a square. Map nodes do not move, so the
        // returned reference stays valid when later squares are added.
        auto [it, made] = chunks_.try_emplace(cx * 1000 + cz, name_);
        return it->second;
    }

    int Finish(GameObject& parent) {
        int made = 0;
        for (auto& [key, builder] : chunks_) {
            auto mesh = std::make_shared<Mesh>(builder.Build());
            if (mesh->indices.empty()) continue;
            GameObject& g = GameObject::Create(name_ + std::to_string(key), &parent.transform());
            g.AddComponent<MeshRenderer>(std::move(mesh), std::vector<std::shared_ptr<Material>>{material_})
                .castShadows = false;
            if (decorate_) decorate_(g, material_);
            ++made;
        }
        return made;
    }

private:
    std::string name_;
    std::shared_ptr<Material> material_;
    Decorate decorate_;
    std::map<int, MeshBuilder> chunks_;
};

// Static ground surfaces the wheels ride on, in world space.
struct SurfaceCollider {
    TriangleMesh mesh;
    // Each triangle brings its own three vertices, so neighbours share none: with 6 vertices
    // stored, the next triangle gets indices 6, 7 and 8. The winding is kept as given, so the
    // caller decides which way the face looks.
    void Add(Vector3 a, Vector3 b, Vector3 c) {
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.insert(mesh.vertices.end(), {a, b, c});
        mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2});
    }
};

// A flat band along `line`, `halfWidth` to each side, `lift` above the line's height, its
// texture running along it. Faces upwards.
constexpr float kLongestPiece = 20.0f;  // m: longer segments are cut, so a piece stays in its square

// The line without repeated points (they have no direction), long segments cut in pieces.
std::vector<Vector3> Clean(const std::vector<Vector3>& line) {
    std::vector<Vector3> out;
    for (const Vector3& p : line) {
        if (!out.empty()) {
            // A copy, not a reference: the push_back below may move the vector's storage while
            // from is still needed.
            const Vector3 from = out.back();
            // Measured on the map only, so two points that differ just in height count as repeated
            // and the later one is dropped. That guarantees Left a usable direction between any
            // two points kept.
            const float length = glm::length(Vector2(p.x - from.x, p.z - from.z));
            if (length <= 0.01f) continue;
            // A 50 m segment gives ceil(50 / 20) = 3 pieces, so two points go in at one and two
            // thirds, heights included, and each piece is about 16.7 m long. The end point itself
            // is pushed after the loop.
            const int pieces = static_cast<int>(std::ceil(length / kLongestPiece));
            for (int i = 1; i < pieces; ++i) out.push_back(glm::mix(from, p, static_cast<float>(i) / static_cast<float>(pieces)));
        }
        out.push_back(p);
    }
    return out;
}

void Band(ChunkedSurface& surface, SurfaceCollider* collider, const std::vector<Vector3>& rawLine, float halfWidth,
          float lift) {
    const std::vector<Vector3> line = Clean(rawLine);
    if (line.size() < 2) return;
    // Sideways offset for each point, shared by the pieces on both sides of it, so consecutive
    // quads meet without a gap or overlap at a bend.
    std::vector<Vector3> lefts(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The two ends have only one neighbouring segment, so the first point uses the segment
        // after it for both directions and the last uses the one before it.
        const Vector3 prev = i > 0 ? Left(line[i] - line[i - 1]) : Left(line[1] - line[0]);
        const Vector3 next = i + 1 < line.size() ? Left(line[i + 1] - line[i]) : prev;
        Vector3 mitre = prev + next;
        // When the line doubles back, the two directions cancel and the sum has no length to
        // normalise; the incoming segment's direction is used instead.
        mitre = glm::length(mitre) < 1e-4f ? prev : glm::normalize(mitre);
        // The offset grows by one over the cosine of half the turn, which keeps the band's edges
        // halfWidth from the centre line: a 90 degree turn gives 1 / 0.707 = 1.41. The factor
        // stops at 2, reached at a 120 degree turn, so sharp corners do not throw out long spikes.
        // The 0.2 floor keeps the divisor away from zero.
        const float stretch = std::min(2.0f, 1.0f / std::max(0.2f, glm::dot(mitre, prev)));
        lefts[i] = mitre * (halfWidth * stretch);
    }
    float v = 0.0f;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Vector3 up(0.0f, lift, 0.0f);
        const Vector3 l0 = line[i] + lefts[i] + up, r0 = line[i] - lefts[i] + up;
        const Vector3 l1 = line[i + 1] + lefts[i + 1] + up, r1 = line[i + 1] - lefts[i + 1] + up;
        // v carries on from piece to piece, so the markings run through the cuts unbroken; a 25 m
        // stretch advances it by 2.5 repeats.
        const float v1 = v + glm::length(line[i + 1] - line[i]) / kMarkingRepeat;
        // The whole quad goes to the square holding its midpoint. As pieces are at most 20 m long
        // on the map, the centre line reaches at most 10 m over a square's border.
        MeshBuilder& b = surface.At((line[i] + line[i + 1]) * 0.5f);
        b.Triangle(l0, l1, r0, {0.0f, v}, {0.0f, v1}, {1.0f, v});
        b.Triangle(r0, l1, r1, {1.0f, v}, {0.0f, v1}, {1.0f, v1});
        if (collider) {
            collider->Add(l0, l1, r0);
            collider->Add(r0, l1, r1);
        }
        v = v1;
    }
}

// The two side walls of a raised band (kerbs), facing outwards.
void Kerbs(ChunkedSurface& surface, SurfaceCollider& collider, const std::vector<Vector3>& rawLine, float halfWidth,
           float height) {
    // Walls rise from the line's own height to height above it. Band must be given the same half
    // width and a lift equal to this height for its surface to meet the tops of the walls.
    const std::vector<Vector3> line = Clean(rawLine);
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Vector3 left = Left(line[i + 1] - line[i]) * halfWidth;
        for (float side : {1.0f, -1.0f}) {
            const Vector3 a = line[i] + left * side, b = line[i + 1] + left * side;
            const Vector3 top(0.0f, height, 0.0f);
            MeshBuilder& m = surface.At(a);
            // Wound so the face looks away from the band's centre.
            if (side > 0) {
                m.Triangle(a, a + top, b);
                m.Triangle(b, a + top, b + top);
                collider.Add(a, a + top, b);
                collider.Add(b, a + top, b + top);
            } else {
                m.Triangle(a, b, a + top);
                m.Triangle(b, b + top, a + top);
                collider.Add(a, b, a + top);
                collider.Add(b, b + top, a + top);
            }
        }
    }
}

// Polygon y is map z. Nothing is added for a polygon that Triangulate returns empty, and without a
// collider the patch is only drawn.
void Patch(ChunkedSurface& surface, const Polygon2& polygon, float height, SurfaceCollider* collider = nullptr) {
    for (const auto& t : Triangulate(polygon)) {
        const Vector3 a(polygon[t[0]].x, height, polygon[t[0]].y);
        const Vector3 b(polygon[t[1]].x, height, polygon[t[1]].y);
        const Vector3 c(polygon[t[2]].x, height, polygon[t[2]].y);
        // Triangles come out in the polygon's own winding, which may be either way round. The
        // corners (0,0), (1,0), (1,1) give n.y = -1, so b and c are swapped to turn the face
        // upwards.
        const Vector3 n = glm::cross(b - a, c - a);
        MeshBuilder& m = surface.At((a + b + c) / 3.0f);
        // Texture coordinates come from the world position, so the pattern runs on across
        // triangles and neighbouring patches, with one repeat per 10 m.
        const auto uv = [](Vector3 p) { return Vector2(p.x, p.z) / kMarkingRepeat; };
        if (n.y >= 0.0f) {
            m.Triangle(a, b, c, uv(a), uv(b), uv(c));
            if (collider) collider->Add(a, b, c);
        } else {
            m.Triangle(a, c, b, uv(a), uv(c), uv(b));
            if (collider) collider->Add(a, c, b);
        }
    }
}

Polygon2 Disc(Vector2 centre, float radius, int sides) {
    Polygon2 out;
    for (int i = 0; i < sides; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(sides);
        out.push_back(centre + radius * Vector2(std::cos(a), std::sin(a)));
    }
    return out;
}

Polygon2 Corners(const Box2& box) {
    const auto c = box.Corners();
    return {c.begin(), c.end()};
}

art::FacadeStyle FacadeOf(BuildingStyle style) {
    switch (style) {
        case BuildingStyle::Tower:
        case BuildingStyle::Terminal: return art::FacadeStyle::Glass;
        case BuildingStyle::Townhouse:
        case BuildingStyle::MarketHall:
        case BuildingStyle::School:
        case BuildingStyle::StationHall: return art::FacadeStyle::Brick;
        case BuildingStyle::Apartment:
        case BuildingStyle::House: return art::FacadeStyle::Plaster;
        default: return art::FacadeStyle::Concrete;
    }
}

// Anything that is neither airport nor station falls to the root and shows with both. The three
// pointers must already be set in the scene.
GameObject& VariantParent(const CityScene& scene, Variant v) {
    return v == Variant::Airport ? *scene.airport : v == Variant::TrainStation ? *scene.trainStation : *scene.root;
}

// Yaw (degrees about +Y) that turns local +X onto the plan direction `axis` (x, z).
float YawOf(Vector2 axis) { return glm::degrees(std::atan2(-axis.y, axis.x)); }

void BuildBuildings(const CityPlan& plan, const art::ArtKit& kit, CityScene& scene) {
    // Lots of one size and style share a mesh: about a tenth as many meshes as buildings.
    std::map<std::tuple<int, int, int, int, bool>, std::shared_ptr<const Mesh>> meshes;
    for (const BuildingLot& lot : plan.buildings) {
        art::BuildingShape shape;
        // Sizes are rounded so that similar lots land on one key: a 10 m height becomes 3 floors
        // and a 12.4 m side becomes 12 m. The lower limits keep tiny lots at one floor and 4 m a
        // side.
        shape.floors = std::max(1, static_cast<int>(std::lround(lot.height / 3.0f)));
        shape.width = std::max(4.0f, std::round(lot.footprint.half.x * 2.0f));
        shape.depth = std::max(4.0f, std::round(lot.footprint.half.y * 2.0f));
        shape.style = FacadeOf(lot.style);
        shape.setback = lot.style == BuildingStyle::Tower;
        // setback has to be part of the key: Tower and Terminal both map to Glass, so without it
        // equal sizes would share one mesh although only the tower is set back.
        const auto key = std::make_tuple(shape.floors, static_cast<int>(shape.width), static_cast<int>(shape.depth),
                                         static_cast<int>(shape.style), shape.setback);
        // Looking up a new key stores a null pointer, which the next line fills; mesh is a
        // reference, so the result stays in the map for later lots.
        auto& mesh = meshes[key];
        if (!mesh) mesh = art::MakeBuildingMesh(shape);

        GameObject& holder = GameObject::Create("Building", &VariantParent(scene, lot.variant).transform());
        holder.transform().SetPositionAndRotation({lot.footprint.centre.x, 0.0f, lot.footprint.centre.y},
                                                  math::Euler(0.0f, YawOf(lot.footprint.axis), 0.0f));
        art::BuildBuilding(holder, kit, shape, mesh);
        // Taken from the rounded floors rather than the lot's height, so the collider fits the
        // shape handed to the mesh: 3 floors give a 9 m box, centred 4.5 m up to stand on the
        // ground.
        const float height = 3.0f * static_cast<float>(shape.floors);
        holder.AddComponent<BoxCollider>(Vector3(shape.width, height, shape.depth), Vector3(0.0f, height * 0.5f, 0.0f));
        ++scene.renderers;
        ++scene.colliders;
    }
}

void BuildGreenery(const CityPlan& plan, const art::ArtKit& kit, CityScene& scene) {
    int n = 0;
    for (const Tree& tree : plan.trees) {
        GameObject& holder = GameObject::Create("Tree", &scene.root->transform());
        holder.transform().setPosition(tree.position);
        holder.transform().setLocalScale(Vector3(tree.height / 7.0f));
        art::BuildProp(holder, kit, n++ % 3 == 0 ? art::PropKind::TreeRound : art::PropKind::Tree);
        holder.AddComponent<BoxCollider>(Vector3(0.5f, 3.0f, 0.5f), Vector3(0.0f, 1.5f, 0.0f));
        ++scene.renderers;
        ++scene.colliders;
    }
    std::map<FurnitureKind, std::shared_ptr<const Mesh>> furnitureMeshes;
    for (const Furniture& f : plan.furniture) {
        GameObject& holder = GameObject::Create("Furniture", &VariantParent(scene, f.variant).transform());
        holder.transform().SetPositionAndRotation(f.position, math::Euler(0.0f, f.heading, 0.0f));
        switch (f.kind) {
            case FurnitureKind::Lamp: art::BuildProp(holder, kit, art::PropKind::StreetLamp); break;
            case FurnitureKind::Sign: art::BuildProp(holder, kit, art::PropKind::SignInfo); break;
            default: {
                const bool crane = f.kind == FurnitureKind::Crane;
                // One mesh per kind: the renderer draws each kind's pieces in one instanced go.
                std::shared_ptr<const Mesh>& mesh = furnitureMeshes[f.kind];
                if (!mesh) {
                    MeshBuilder b("Furniture");
                    const Vector3 size = crane                               ? Vector3(3.0f, 30.0f, 3.0f)
                                         : f.kind == FurnitureKind::Bench   ? Vector3(1.8f, 0.5f, 0.6f)
                                         : f.kind == FurnitureKind::Bollard ? Vector3(0.25f, 0.9f, 0.25f)
                                                                            : Vector3(0.5f, 0.9f, 0.5f);
                    b.Box({0.0f, size.y * 0.5f, 0.0f}, size);
                    if (crane) b.Box({9.0f, 29.0f, 0.0f}, {22.0f, 1.5f, 1.5f});
                    mesh = std::make_shared<Mesh>(b.Build());
                }
                holder.AddComponent<MeshRenderer>(mesh, std::vector<std::shared_ptr<Material>>{crane ? kit.accent : kit.metal});
                // Weak devices do without the small street clutter and the dockside cranes.
                if (crane)
                    holder.AddComponent<startup::ObjectDestruction>();
                else
                    holder.AddComponent<startup::DisableForOneGB>();
                break;
            }
        }
        ++scene.renderers;
    }
}

// Whether a level or the device tier may switch the renderer off, swap its look or take its
// object away: such renderers keep their own draws.
bool Changeable(const MeshRenderer& r, const GameObject& root) {
    for (const Transform* t = &r.transform(); t && &t->gameObject() != &root; t = t->parent()) {
        const GameObject& g = t->gameObject();
        if (g.GetComponent<startup::ObjectDestruction>() || g.GetComponent<startup::DisableForOneGB>() ||
            g.GetComponent<startup::MaterialManager>() || g.GetComponent<ParkingGroundManager>())
            return true;
    }
    return false;
}

// The one-off meshes of the still city baked per square and material, for a renderer that
// draws pictures (a headless run never pays for it) and a quality that asks for it.
void MergeStillCity(const CityScene& scene) {
    const RenderWorld* world = Engine::Current().Module<RenderWorld>();
    if (!world || !world->drawsPictures || !world->quality.mergeStillMeshes) return;
    const auto started = std::chrono::steady_clock::now();
    StillMergeOptions options;
    options.cellSize = kChunkSize;
    options.mayMerge = [root = scene.root](const MeshRenderer& r) { return !Changeable(r, *root); };
    GameObject* const groups[] = {scene.root, scene.airport, scene.trainStation};
    const StillMergeResult merged = MergeStillMeshes(groups, options);
    Debug::Log("City: {} one-off renderers merged into {} meshes ({:.1f} k triangles) in {:.1f} ms", merged.merged,
               merged.meshes, static_cast<double>(merged.triangles) / 1000.0,
               std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
}

}  // namespace

// Repeatedly cuts off a convex corner whose triangle holds no other remaining point. For the
// square (0,0), (1,0), (1,1), (0,1) it cuts {3, 0, 1} and then adds the rest, {1, 2, 3}. Fewer
// than three points give no triangles.
std::vector<std::array<int, 3>> Triangulate(const Polygon2& polygon) {
    std::vector<std::array<int, 3>> out;
    const int n = static_cast<int>(polygon.size());
    if (n < 3) return out;
    float area = 0.0f;
    for (int i = 0; i < n; ++i) {
        const Vector2 a = polygon[static_cast<std::size_t>(i)], b = polygon[static_cast<std::size_t>((i + 1) % n)];
        area += a.x * b.y - b.x * a.y;
    }
    // The sum is twice the signed area. Multiplying each later cross product by its sign lets one
    // set of tests serve polygons of either winding.
    const float orientation = area >= 0.0f ? 1.0f : -1.0f;
    std::vector<int> left(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) left[static_cast<std::size_t>(i)] = i;
    const auto P = [&](int i) { return polygon[static_cast<std::size_t>(i)]; };
    const auto cross = [](Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    int guard = 0;
    while (left.size() > 3 && guard++ < n * n) {
        bool clipped = false;
        for (std::size_t i = 0; i < left.size(); ++i) {
            const int ia = left[(i + left.size() - 1) % left.size()], ib = left[i], ic = left[(i + 1) % left.size()];
            // Corners on a straight line give zero and are passed over too, as their triangle
            // would have no area.
            if (cross(P(ia), P(ib), P(ic)) * orientation <= 0.0f) continue;  // a reflex corner
            bool inside = false;
            for (int j : left) {
                if (j == ia || j == ib || j == ic) continue;
                const Vector2 p = P(j);
                // Points exactly on the triangle's edge count as inside, so an ear that only
                // touches another corner is not cut yet.
                if (cross(P(ia), P(ib), p) * orientation >= 0.0f && cross(P(ib), P(ic), p) * orientation >= 0.0f &&
                    cross(P(ic), P(ia), p) * orientation >= 0.0f) {
                    inside = true;
                    break;
                }
            }
            if (inside) continue;
            out.push_back({ia, ib, ic});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            // The erase shifted the positions after i, so the search starts again on the shortened
            // outline.
            break;
        }
        if (!clipped) break;  // not a simple polygon: keep what was cut
    }
    if (left.size() == 3) out.push_back({left[0], left[1], left[2]});
    return out;
}

CityScene BuildCityScene(const CityPlan& plan, const art::ArtKit& kit) {
    Engine::BuildScope scope(Engine::Current());
    CityScene scene;
    scene.root = &GameObject::Create("City");
    scene.airport = &GameObject::Create("Airport", &scene.root->transform());
    scene.trainStation = &GameObject::Create("TrainStation", &scene.root->transform());

    // The land: one slab under everything. Its top lies a little below the drawn ground so
    // that the road surfaces, not the slab's rounded edge, are what the wheels meet.
    const float land = 2.0f * (CityPlan::kHalfSize + kGroundMargin);
    GameObject& ground = GameObject::Create("Ground", &scene.root->transform());
    // Two triangles rather than a box: a ray against a box this large comes back centimetres
    // off, which is more than the road is above the ground.
    auto slab = std::make_shared<TriangleMesh>();
    const float edge = land * 0.5f;
    slab->vertices = {{-edge, -kGroundSink, -edge}, {-edge, -kGroundSink, edge}, {edge, -kGroundSink, -edge},
                      {edge, -kGroundSink, edge}};
    slab->indices = {0, 1, 2, 2, 1, 3};
    ground.AddComponent<MeshCollider>(std::move(slab));
    MeshBuilder grass("Ground");
    const float h = land * 0.5f;
    grass.Triangle({-h, 0, -h}, {-h, 0, h}, {h, 0, -h}, {0, 0}, {0, land / 8.0f}, {land / 8.0f, 0});
    grass.Triangle({h, 0, -h}, {-h, 0, h}, {h, 0, h}, {land / 8.0f, 0}, {0, land / 8.0f}, {land / 8.0f, land / 8.0f});
    ground.AddComponent<MeshRenderer>(std::make_shared<Mesh>(grass.Build()),
                                      std::vector<std::shared_ptr<Material>>{kit.grass})
        .castShadows = false;
    ++scene.colliders;
    ++scene.renderers;

    SurfaceCollider surfaces;
    auto river = art::ArtKit::MakePaint(kRiverPaint, "Water");
    river->water = true;
    ChunkedSurface roads("Road", kit.roadStraight), junctions("Junction", kit.roadPlain),
        walks("Sidewalk", kit.sidewalk), kerbs("Kerb", kit.kerb), lawns("Lawn", kit.grass),
        water("River", river), paved("Paved", kit.roadPlain);

    const auto& network = plan.streets;
    for (const roads::Street& street : network.streets()) {
        const roads::RoadPlan& road = network.roadOf(street);
        Band(roads, &surfaces, street.line, road.carriageWidth() * 0.5f, kRoadLift);
    }
    for (const roads::StreetNode& node : network.nodes()) {
        if (node.streets.size() < 2) continue;
        // Where a bridge's ramp meets its deck the two bands join end to end on the slope;
        // a flat patch there would stand out of the climbing road as a step.
        if (node.streets.size() == 2 && node.position.y > 0.0f) continue;
        float widest = 0.0f;
        for (int s : node.streets)
            widest = std::max(widest, network.roadOf(network.streets()[static_cast<std::size_t>(s)]).carriageWidth());
        // Out past the lane ends by a sidewalk's width, so the corners between the sidewalks
        // of crossing streets are paved too.
        float sidewalk = 0.0f;
        for (int st : node.streets)
            sidewalk = std::max(sidewalk, network.roadOf(network.streets()[static_cast<std::size_t>(st)]).sidewalkWidth);
        const Polygon2 disc = Disc({node.position.x, node.position.z}, std::max(node.radius, widest * 0.5f) + sidewalk + 0.5f, 20);
        Patch(junctions, disc, node.position.y + kJunctionLift, &surfaces);
    }
    for (const Sidewalk& walk : plan.sidewalks) {
        Band(walks, &surfaces, walk.line, walk.width * 0.5f, art::kKerbHeight);
        Kerbs(kerbs, surfaces, walk.line, walk.width * 0.5f, art::kKerbHeight);
    }
    // Below the high tier the river is its plain paint: no ripples to shade.
    water.SetDecorator([flat = art::ArtKit::MakePaint(kRiverPaint, "Water")](GameObject& chunk, const auto& rippling) {
        auto& choice = chunk.AddComponent<startup::MaterialManager>();
        choice.standardMaterial = rippling;
        choice.simpleMaterial = flat;
    });
    Patch(water, plan.river, kPatchLift);
    for (const Polygon2& park : plan.parks) Patch(lawns, park, kPatchLift);
    // The car parks take a surface of their own on the first Career levels, where the
    // missions start and end in them.
    paved.SetDecorator([lots = ParkingGroundLooks(kit)](GameObject& chunk, const auto&) {
        chunk.AddComponent<ParkingGroundManager>().groundMaterial = lots;
    });
    for (const ParkingGround& lot : plan.parkingGrounds) Patch(paved, Corners(lot.area), kPatchLift);

    for (GameObject* holder : {scene.root}) {
        for (ChunkedSurface* s : {&roads, &junctions, &walks, &kerbs, &lawns, &water, &paved})
            scene.renderers += s->Finish(*holder);
    }
    // The variant sites' own pavement goes with their variant.
    for (const VariantSite& site : plan.variantSites) {
        GameObject& parent = VariantParent(scene, site.variant);
        ChunkedSurface sitePaved(site.name + "Paved", kit.roadPlain), rails(site.name + "Rails", kit.metal);
        for (const Polygon2& area : site.paved) Patch(sitePaved, area, kPatchLift + 0.004f);
        for (const Track& track : site.tracks)
            for (float offset : {-0.75f, 0.75f}) {
                std::vector<Vector3> rail;
                for (std::size_t i = 0; i < track.line.size(); ++i) {
                    const Vector3 dir = i + 1 < track.line.size() ? track.line[i + 1] - track.line[i]
                                                                  : track.line[i] - track.line[i - 1];
                    rail.push_back(track.line[i] + Left(dir) * offset);
                }
                Band(rails, nullptr, rail, 0.06f, 0.05f);
            }
        scene.renderers += sitePaved.Finish(parent) + rails.Finish(parent);
    }

    GameObject& surfaceObject = GameObject::Create("CitySurface", &scene.root->transform());
    surfaceObject.AddComponent<MeshCollider>(std::make_shared<TriangleMesh>(std::move(surfaces.mesh)));
    ++scene.colliders;

    BuildBuildings(plan, kit, scene);
    BuildGreenery(plan, kit, scene);
    // The city itself never moves (what a level takes away leaves): its shadows can be kept.
    for (MeshRenderer* r : scene.root->GetComponentsInChildren<MeshRenderer>(true)) r->isStatic = true;
    MergeStillCity(scene);
    return scene;
}

}  // namespace cabbie::city
