/*
 * Turns triangles into a walkable polygon mesh cut into square tiles, and answers position and
 * path queries on it. Build sorts triangles into tiles, rasterises each tile into compressed floor
 * layers on several threads, adds these to Detour's tile cache and lets it make the polygons. Save
 * stores the layers, not the polygons, so Load adds them and repeats that last step. Obstacles are
 * queued in the tile cache and reach the mesh in Update. Init has to come before any layer is
 * added, and the layers before BuildAllTiles.
 */
#include "engine/nav/NavMesh.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <thread>

#include "engine/core/Log.h"

namespace cabbie {

namespace {

constexpr int kMaxVertsPerPoly = 6;
constexpr int kMaxPathPolys = 2048;
constexpr unsigned kMaxBuildThreads = 8;
constexpr std::uint32_t kCacheMagic = 0x4E41564Du;  // "NAVM"
// Stored in the file and mixed into CacheKey. Raise it when the file layout, the settings struct
// or the way layers are made changes, or old caches would still be accepted.
constexpr std::uint32_t kCacheVersion = 1;

// Tile layers are mostly long runs of one height or area: (count, byte) pairs keep a city's
// layers small without another library.
struct RunLengthCompressor final : dtTileCacheCompressor {
    // Worst case is no two neighbours alike, where each byte becomes a pair.
    int maxCompressedSize(const int bufferSize) override { return bufferSize * 2 + 2; }
    // The bytes 5 5 5 9 become 3 5 1 9. The count is one byte, so a run stops at 255 and a longer
    // one is split: 600 equal bytes make runs of 255, 255 and 90.
    dtStatus compress(const unsigned char* in, const int size, unsigned char* out, const int maxOut,
                      int* outSize) override {
        int o = 0;
        for (int i = 0; i < size;) {
            int run = 1;
            while (i + run < size && run < 255 && in[i + run] == in[i]) ++run;
            if (o + 2 > maxOut) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
            out[o++] = static_cast<unsigned char>(run);
            out[o++] = in[i];
            i += run;
        }
        *outSize = o;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* in, const int size, unsigned char* out, const int maxOut,
                        int* outSize) override {
        int o = 0;
        for (int i = 0; i + 1 < size; i += 2) {
            const int run = in[i];
            if (o + run > maxOut) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
            std::memset(out + o, in[i + 1], static_cast<std::size_t>(run));
            o += run;
        }
        *outSize = o;
        return DT_SUCCESS;
    }
};

// Each polygon keeps the area it was built from; its flags carry the area's bit so a query's
// area mask is Detour's include flags.
struct AreaFlags final : dtTileCacheMeshProcess {
    // An area above kNavMaxArea gets no flags, so no query mask can match its polygon.
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i)
            polyFlags[i] = polyAreas[i] <= kNavMaxArea ? NavAreaBit(polyAreas[i]) : 0;
    }
};

unsigned NextPow2(unsigned v) {
    unsigned p = 1;
    while (p < v) p <<= 1;
    return p;
}
unsigned Log2(unsigned v) {
    unsigned r = 0;
    while ((1u << (r + 1)) <= v) ++r;
    return r;
}

// Detour accepts a polygon when its flags share a bit with the mask, so a mask of 0 finds nothing.
// Area costs stay at Detour's default of 1, so no allowed area is preferred over another.
dtQueryFilter Filter(NavAreaMask areas) {
    dtQueryFilter f;
    f.setIncludeFlags(areas);
    f.setExcludeFlags(0);
    return f;
}

// Triangles sorted into the tiles their ground footprint touches.
struct TileBuckets {
    int tilesX, tilesZ;
    std::vector<std::vector<int>> triangles;
};

// A triangle goes into each tile its bounding rectangle touches once grown by the border, since a
// tile also rasterises a margin around itself. With 10 m tiles, a 1 m border and origin 0, a
// triangle from x = 8.5 to 9.5 covers 7.5 to 10.5 and lands in tiles 0 and 1.
TileBuckets Bucket(const NavGeometry& g, Vector3 origin, float tileWorld, float border, int tilesX, int tilesZ) {
    TileBuckets b{tilesX, tilesZ, std::vector<std::vector<int>>(static_cast<std::size_t>(tilesX * tilesZ))};
    for (std::size_t t = 0; t < g.triangleCount(); ++t) {
        Vector3 lo(1e30f), hi(-1e30f);
        for (int k = 0; k < 3; ++k) {
            const Vector3& v = g.vertices[g.indices[t * 3 + static_cast<std::size_t>(k)]];
            lo = glm::min(lo, v);
            hi = glm::max(hi, v);
        }
        // The border can reach past the grid, giving -1 or tilesX, so the ranges are clamped to
        // existing tiles.
        const int x0 = std::max(0, static_cast<int>(std::floor((lo.x - border - origin.x) / tileWorld)));
        const int x1 = std::min(tilesX - 1, static_cast<int>(std::floor((hi.x + border - origin.x) / tileWorld)));
        const int z0 = std::max(0, static_cast<int>(std::floor((lo.z - border - origin.z) / tileWorld)));
        const int z1 = std::min(tilesZ - 1, static_cast<int>(std::floor((hi.z + border - origin.z) / tileWorld)));
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) b.triangles[static_cast<std::size_t>(z * tilesX + x)].push_back(static_cast<int>(t));
    }
    return b;
}

rcConfig MakeConfig(const NavMeshSettings& s) {
    rcConfig c{};
    c.cs = s.cellSize;
    c.ch = s.cellHeight;
    c.walkableSlopeAngle = s.agentMaxSlope;
    // Lengths become whole cells, rounded against the walker: height and radius up, climb down.
    // With 0.3 m cells a 0.5 m radius takes 2 cells; with a 0.2 m cell height a 0.5 m climb allows
    // 2.
    c.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    c.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    c.maxEdgeLen = static_cast<int>(s.maxEdgeLength / s.cellSize);
    c.maxSimplificationError = s.maxSimplificationError;
    c.minRegionArea = static_cast<int>(s.minRegionArea);
    c.mergeRegionArea = static_cast<int>(s.mergeRegionArea);
    c.maxVertsPerPoly = kMaxVertsPerPoly;
    c.tileSize = s.tileSize;
    // The margin lets erosion and the filters see walls just outside the tile; without it the
    // edges of neighbouring tiles would not agree. A tile of 48 cells with a radius of 2 gets a
    // border of 5 and a width of 58.
    c.borderSize = c.walkableRadius + 3;
    c.width = c.tileSize + c.borderSize * 2;
    c.height = c.tileSize + c.borderSize * 2;
    return c;
}

// The compressed layers of one tile: rasterise its triangles (with a border), filter, erode
// by the walker's radius and split into floors.
std::vector<std::vector<unsigned char>> RasteriseTile(rcContext& ctx, const NavGeometry& g, const std::vector<int>& tris,
                                                      const rcConfig& base, Vector3 origin, Vector3 top, int tx,
                                                      int tz, dtTileCacheCompressor& comp) {
    std::vector<std::vector<unsigned char>> out;
    if (tris.empty()) return out;
    rcConfig cfg = base;
    const float tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;
    // The tile's corner, moved out by the border: with 48 cells of 0.25 m and a border of 5, tile
    // 1 starts 12 - 1.25 = 10.75 m from the origin.
    cfg.bmin[0] = origin.x + static_cast<float>(tx) * tileWorld - static_cast<float>(cfg.borderSize) * cfg.cs;
    cfg.bmin[1] = origin.y;
    cfg.bmin[2] = origin.z + static_cast<float>(tz) * tileWorld - static_cast<float>(cfg.borderSize) * cfg.cs;
    cfg.bmax[0] = cfg.bmin[0] + static_cast<float>(cfg.width) * cfg.cs;
    cfg.bmax[1] = top.y;
    cfg.bmax[2] = cfg.bmin[2] + static_cast<float>(cfg.height) * cfg.cs;

    struct Owned {
        rcHeightfield* solid = rcAllocHeightfield();
        rcCompactHeightfield* chf = rcAllocCompactHeightfield();
        rcHeightfieldLayerSet* layers = rcAllocHeightfieldLayerSet();
        ~Owned() {
            rcFreeHeightField(solid);
            rcFreeCompactHeightfield(chf);
            rcFreeHeightfieldLayerSet(layers);
        }
    } o;
    if (!rcCreateHeightfield(&ctx, *o.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return out;

    // The tile gets its own index and area lists while the vertices stay shared. The areas must be
    // copies, because the next step overwrites those of steep triangles and other threads read the
    // same geometry.
    std::vector<int> indices;
    std::vector<unsigned char> areas;
    indices.reserve(tris.size() * 3);
    for (int t : tris) {
        for (int k = 0; k < 3; ++k) indices.push_back(static_cast<int>(g.indices[static_cast<std::size_t>(t * 3 + k)]));
        areas.push_back(g.areas[static_cast<std::size_t>(t)]);
    }
    const auto* verts = reinterpret_cast<const float*>(g.vertices.data());
    const int nverts = static_cast<int>(g.vertices.size());
    const int ntris = static_cast<int>(tris.size());
    // Steep faces (walls, kerb sides) are solid but not ground, whatever area they were given.
    rcClearUnwalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nverts, indices.data(), ntris, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, nverts, indices.data(), areas.data(), ntris, *o.solid, cfg.walkableClimb))
        return out;
    // The order matters: the first filter makes low obstacles such as kerbs walkable again, the
    // second removes spans at the edge of a drop, and the third removes those without headroom.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *o.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *o.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *o.solid);
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *o.solid, *o.chf)) return out;
    // Pulls the walkable area back from walls by the radius, so later queries can treat the walker
    // as a point.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *o.chf)) return out;
    // Floors above one another, such as a bridge and the road under it, go into separate layers,
    // and the border is cut off again.
    if (!rcBuildHeightfieldLayers(&ctx, *o.chf, cfg.borderSize, cfg.walkableHeight, *o.layers)) return out;

    for (int i = 0; i < o.layers->nlayers; ++i) {
        const rcHeightfieldLayer& layer = o.layers->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        header.ty = tz;
        header.tlayer = i;
        dtVcopy(header.bmin, layer.bmin);
        dtVcopy(header.bmax, layer.bmax);
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int size = 0;
        if (dtStatusFailed(dtBuildTileCacheLayer(&comp, &header, layer.heights, layer.areas, layer.cons, &data, &size)))
            continue;
        // Copied into a vector because the buffer comes from Detour's allocator and has to go back
        // through dtFree.
        out.emplace_back(data, data + size);
        dtFree(data);
    }
    return out;
}

// Writes the value's bytes as they lie in memory, so a cache fits builds with the same struct
// layout and byte order.
template <class T>
void Put(std::ofstream& f, const T& v) {
    f.write(reinterpret_cast<const char*>(&v), sizeof v);
}
template <class T>
bool Get(std::ifstream& f, T& v) {
    return static_cast<bool>(f.read(reinterpret_cast<char*>(&v), sizeof v));
}

}  // namespace

// Detour's cache keeps pointers to the other three members. The destructor body frees it while
// they still exist, as members are destroyed after the body.
struct NavMesh::TileCache {
    RunLengthCompressor compressor;
    AreaFlags flags;
    dtTileCacheAlloc alloc;  // plain dtAlloc / dtFree
    dtTileCache* cache = dtAllocTileCache();
    ~TileCache() { dtFreeTileCache(cache); }
};

NavMesh::NavMesh() : cache_(std::make_unique<TileCache>()), query_(std::make_unique<dtNavMeshQuery>()) {}

NavMesh::~NavMesh() {
    query_.reset();
    cache_.reset();
    dtFreeNavMesh(mesh_);
}

bool NavMesh::Init(const NavMeshSettings& s, Vector3 origin, int tilesX, int tilesZ) {
    settings_ = s;
    origin_ = origin;
    tilesX_ = tilesX;
    tilesZ_ = tilesZ;
    // One slot per floor, not per tile: 10 x 10 tiles with 4 layers need 400, rounded up to 512,
    // which takes 9 bits.
    const unsigned tileSlots = NextPow2(static_cast<unsigned>(tilesX * tilesZ * std::max(1, s.maxLayersPerTile)));
    const unsigned tileBits = Log2(tileSlots);
    // Detour's 32-bit polygon references hold tile, polygon and a salt of at least 10 bits.
    if (tileBits > 14) {
        Debug::LogWarning("Navigation mesh: {} tiles are too many; use larger tiles", tileSlots);
        return false;
    }
    // Tile and polygon share the 22 bits left after the salt: 9 tile bits leave 13, so up to 8192
    // polygons a tile.
    const unsigned polyBits = std::min(22u - tileBits, 16u);

    dtTileCacheParams tcp{};
    dtVcopy(tcp.orig, &origin.x);
    tcp.cs = s.cellSize;
    tcp.ch = s.cellHeight;
    tcp.width = s.tileSize;
    tcp.height = s.tileSize;
    tcp.walkableHeight = s.agentHeight;
    tcp.walkableRadius = s.agentRadius;
    tcp.walkableClimb = s.agentMaxClimb;
    tcp.maxSimplificationError = s.maxSimplificationError;
    tcp.maxTiles = static_cast<int>(tileSlots);
    tcp.maxObstacles = s.maxObstacles;
    if (dtStatusFailed(cache_->cache->init(&tcp, &cache_->alloc, &cache_->compressor, &cache_->flags))) return false;

    dtNavMeshParams np{};
    dtVcopy(np.orig, &origin.x);
    // In metres, where the tile cache above takes its width in cells. Both must describe the same
    // grid, or tiles would land in the wrong place.
    np.tileWidth = static_cast<float>(s.tileSize) * s.cellSize;
    np.tileHeight = np.tileWidth;
    np.maxTiles = static_cast<int>(tileSlots);
    np.maxPolys = 1 << polyBits;
    mesh_ = dtAllocNavMesh();
    if (!mesh_ || dtStatusFailed(mesh_->init(&np))) return false;
    return dtStatusSucceed(query_->init(mesh_, kMaxPathPolys));
}

// Fails when the slots run out or a layer's position is already taken. Layers added before that
// stay, so callers drop the whole mesh on false.
bool NavMesh::AddLayers(const std::vector<std::vector<unsigned char>>& layers) {
    for (auto& layer : layers) {
        // The tile cache keeps (and frees) its own copy of each layer.
        auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(layer.size()), DT_ALLOC_PERM));
        if (!data) return false;
        std::memcpy(data, layer.data(), layer.size());
        // With DT_COMPRESSEDTILE_FREE_DATA the cache takes ownership on success; after a failure
        // the buffer is still ours and has to be freed here.
        if (dtStatusFailed(cache_->cache->addTile(data, static_cast<int>(layer.size()), DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            dtFree(data);
            return false;
        }
    }
    return true;
}

void NavMesh::BuildAllTiles() {
    for (int z = 0; z < tilesZ_; ++z)
        for (int x = 0; x < tilesX_; ++x) cache_->cache->buildNavMeshTilesAt(x, z, mesh_);
}

std::unique_ptr<NavMesh> NavMesh::Build(const NavGeometry& geometry, const NavMeshSettings& settings) {
    if (geometry.triangleCount() == 0 || settings.cellSize <= 0.0f || settings.tileSize <= 0) return nullptr;
    const rcConfig rc = MakeConfig(settings);
    if (rc.width > 255) return nullptr;  // a tile layer's side is one byte
    auto [lo, hi] = geometry.Bounds();
    // Leaves room for the walker on the highest floor, as the heightfield's top is taken from
    // here.
    hi.y += settings.agentHeight;
    const float tileWorld = static_cast<float>(settings.tileSize) * settings.cellSize;
    // A side of 25 m with 12 m tiles needs 3. Geometry with no extent along one axis would give 0,
    // hence the minimum of 1.
    const int tilesX = std::max(1, static_cast<int>(std::ceil((hi.x - lo.x) / tileWorld)));
    const int tilesZ = std::max(1, static_cast<int>(std::ceil((hi.z - lo.z) / tileWorld)));

    std::unique_ptr<NavMesh> mesh(new NavMesh());
    if (!mesh->Init(settings, lo, tilesX, tilesZ)) return nullptr;
    // The border in metres has to match the one RasteriseTile adds, or triangles in the margin
    // would be missing.
    const TileBuckets buckets = Bucket(geometry, lo, tileWorld, static_cast<float>(rc.borderSize) * settings.cellSize,
                                       tilesX, tilesZ);
    // Tiles are rasterised independently, spread over a few threads, then added in order: the
    // mesh is the same whatever the number of threads.
    const int tileCount = tilesX * tilesZ;
    // Each tile has its own slot, so the threads write without a lock.
    std::vector<std::vector<std::vector<unsigned char>>> layers(static_cast<std::size_t>(tileCount));
    std::atomic<int> next{0};
    const auto work = [&] {
        // The context is per thread; the compressor is shared, which works because it holds no
        // state. Tile 7 in a grid 3 wide is x = 1, z = 2, the reverse of Bucket's numbering.
        rcContext ctx(false);
        for (int i = next++; i < tileCount; i = next++)
            layers[static_cast<std::size_t>(i)] = RasteriseTile(ctx, geometry, buckets.triangles[static_cast<std::size_t>(i)],
                                                                rc, lo, hi, i % tilesX, i / tilesX, mesh->cache_->compressor);
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxBuildThreads);
    {
        // The jthreads join when this block ends, so the layers are complete before they are read
        // below. The calling thread works too, hence the loop from 1.
        std::vector<std::jthread> pool;
        for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
        work();
    }
    for (const auto& tile : layers)
        if (!mesh->AddLayers(tile)) {
            Debug::LogWarning("Navigation mesh: the tiles' floors did not fit; more than {} a tile needs a higher maxLayersPerTile",
                              settings.maxLayersPerTile);
            return nullptr;
        }
    mesh->BuildAllTiles();
    mesh->key_ = CacheKey(geometry, settings);
    // Happens when no ground survives, for example when all the triangles are too steep.
    if (mesh->polygonCount() == 0) return nullptr;
    return mesh;
}

// Depends on the exact bytes of the triangles and settings. A new setting that shapes the mesh has
// to be listed here, or a cache made with another value would be accepted.
std::uint64_t NavMesh::CacheKey(const NavGeometry& geometry, const NavMeshSettings& s) {
    std::uint64_t h = geometry.Hash();
    const auto mix = [&h](const void* data, std::size_t bytes) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    const float floats[] = {s.cellSize, s.cellHeight, s.agentHeight, s.agentRadius, s.agentMaxClimb, s.agentMaxSlope,
                            s.maxEdgeLength, s.maxSimplificationError, s.minRegionArea, s.mergeRegionArea};
    const int ints[] = {s.tileSize, s.maxObstacles, s.maxLayersPerTile, static_cast<int>(kCacheVersion)};
    mix(floats, sizeof floats);
    mix(ints, sizeof ints);
    return h;
}

bool NavMesh::Save(const std::filesystem::path& file) const {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path part = file.string() + ".part";
    {
        std::ofstream f(part, std::ios::binary | std::ios::trunc);
        if (!f) return false;
        Put(f, kCacheMagic);
        Put(f, kCacheVersion);
        Put(f, key_);
        Put(f, settings_);
        Put(f, origin_);
        Put(f, tilesX_);
        Put(f, tilesZ_);
        const dtTileCache& tc = *cache_->cache;
        std::int32_t count = 0;
        // The tile array has empty slots, so the used ones are counted first; Load needs the count
        // before the layers.
        for (int i = 0; i < tc.getTileCount(); ++i)
            if (const dtCompressedTile* t = tc.getTile(i); t && t->header) ++count;
        Put(f, count);
        for (int i = 0; i < tc.getTileCount(); ++i) {
            const dtCompressedTile* t = tc.getTile(i);
            if (!t || !t->header) continue;
            const std::int32_t size = t->dataSize;
            Put(f, size);
            f.write(reinterpret_cast<const char*>(t->data), size);
        }
        if (!f) return false;
    }
    // Written whole, then renamed: a crash mid-write never leaves a half cache behind.
    std::filesystem::rename(part, file, ec);
    return !ec;
}

// Any mismatch or short read gives null, which BuildOrLoad answers with a new build.
std::unique_ptr<NavMesh> NavMesh::Load(const std::filesystem::path& file, std::uint64_t key) {
    std::ifstream f(file, std::ios::binary);
    if (!f) return nullptr;
    std::uint32_t magic = 0, version = 0;
    std::uint64_t storedKey = 0;
    NavMeshSettings settings;
    Vector3 origin(0.0f);
    int tilesX = 0, tilesZ = 0;
    std::int32_t count = 0;
    if (!Get(f, magic) || !Get(f, version) || !Get(f, storedKey) || magic != kCacheMagic || version != kCacheVersion ||
        storedKey != key)
        return nullptr;
    if (!Get(f, settings) || !Get(f, origin) || !Get(f, tilesX) || !Get(f, tilesZ) || !Get(f, count)) return nullptr;
    if (tilesX <= 0 || tilesZ <= 0 || tilesX > 4096 || tilesZ > 4096 || count < 0) return nullptr;
    std::unique_ptr<NavMesh> mesh(new NavMesh());
    if (!mesh->Init(settings, origin, tilesX, tilesZ)) return nullptr;
    std::vector<std::vector<unsigned char>> layers;
    for (std::int32_t i = 0; i < count; ++i) {
        std::int32_t size = 0;
        // A layer is never larger than its header and three bytes per cell, twice for the runs.
        if (!Get(f, size) || size <= static_cast<std::int32_t>(sizeof(dtTileCacheLayerHeader)) || size > (1 << 20))
            return nullptr;
        std::vector<unsigned char> data(static_cast<std::size_t>(size));
        if (!f.read(reinterpret_cast<char*>(data.data()), size)) return nullptr;
        dtTileCacheLayerHeader header;
        std::memcpy(&header, data.data(), sizeof header);
        if (header.magic != DT_TILECACHE_MAGIC || header.version != DT_TILECACHE_VERSION || header.tx < 0 ||
            header.ty < 0 || header.tx >= tilesX || header.ty >= tilesZ)
            return nullptr;
        layers.push_back(std::move(data));
    }
    if (!mesh->AddLayers(layers)) return nullptr;
    mesh->BuildAllTiles();
    mesh->key_ = key;
    return mesh;
}

std::unique_ptr<NavMesh> NavMesh::BuildOrLoad(const NavGeometry& geometry, const NavMeshSettings& settings,
                                              const std::filesystem::path& cache, bool* fromCache) {
    const std::uint64_t key = CacheKey(geometry, settings);
    if (auto loaded = Load(cache, key)) {
        if (fromCache) *fromCache = true;
        return loaded;
    }
    if (fromCache) *fromCache = false;
    auto built = Build(geometry, settings);
    // A failed save costs only the next start's time: the mesh is still returned.
    if (built && !built->Save(cache)) Debug::LogWarning("Navigation mesh: could not write the cache {}", cache.string());
    return built;
}

// Counts floors, not grid positions: a tile with two layers counts twice.
int NavMesh::tileCount() const {
    int n = 0;
    const dtNavMesh& m = *mesh_;
    for (int i = 0; i < m.getMaxTiles(); ++i)
        if (const dtMeshTile* t = m.getTile(i); t && t->header) ++n;
    return n;
}

int NavMesh::polygonCount() const {
    int n = 0;
    const dtNavMesh& m = *mesh_;
    for (int i = 0; i < m.getMaxTiles(); ++i)
        if (const dtMeshTile* t = m.getTile(i); t && t->header) n += t->header->polyCount;
    return n;
}

// Detour searches a box, whose corners lie up to 1.73 times maxDistance away, so the distance is
// checked again afterwards.
std::optional<NavMeshHit> NavMesh::SamplePosition(Vector3 point, float maxDistance, NavAreaMask areas) const {
    if (maxDistance < 0.0f) return std::nullopt;
    const dtQueryFilter filter = Filter(areas);
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(query_->findNearestPoly(&point.x, extents, &filter, &ref, nearest)) || ref == 0) return std::nullopt;
    const Vector3 at(nearest[0], nearest[1], nearest[2]);
    const float d = glm::distance(at, point);
    if (d > maxDistance) return std::nullopt;
    unsigned char area = 0;
    mesh_->getPolyArea(ref, &area);
    return NavMeshHit{at, d, area};
}

// Snaps both ends to the mesh, finds a chain of polygons between them, then pulls it tight into
// corner points. The path starts at the snapped start, not at `from`, and is empty if either end
// has no mesh nearby.
std::vector<Vector3> NavMesh::FindPath(Vector3 from, Vector3 to, NavAreaMask areas, bool* complete) const {
    if (complete) *complete = false;
    const dtQueryFilter filter = Filter(areas);
    const float extents[3] = {2.0f, 4.0f, 2.0f};
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    query_->findNearestPoly(&from.x, extents, &filter, &startRef, start);
    query_->findNearestPoly(&to.x, extents, &filter, &endRef, end);
    if (!startRef || !endRef) return {};
    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int count = 0;
    const dtStatus status = query_->findPath(startRef, endRef, start, end, &filter, polys.data(), &count, kMaxPathPolys);
    if (dtStatusFailed(status) || count == 0) return {};
    float target[3];
    dtVcopy(target, end);
    // When the goal cannot be reached Detour still succeeds, with the chain ending at the polygon
    // it found nearest to it.
    const bool reached = polys[static_cast<std::size_t>(count - 1)] == endRef && !dtStatusDetail(status, DT_PARTIAL_RESULT);
    // Cut off: go to the point of the last polygon reached that lies nearest the goal.
    if (!reached) query_->closestPointOnPoly(polys[static_cast<std::size_t>(count - 1)], end, target, nullptr);
    std::vector<float> corners(kMaxPathPolys * 3);
    int cornerCount = 0;
    query_->findStraightPath(start, target, polys.data(), count, corners.data(), nullptr, nullptr, &cornerCount,
                             kMaxPathPolys);
    std::vector<Vector3> path;
    path.reserve(static_cast<std::size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i) path.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    if (complete) *complete = reached;
    return path;
}

std::optional<Vector3> NavMesh::RandomPointInRadius(Vector3 centre, float radius, RandomGenerator& rng,
                                                    NavAreaMask areas) const {
    const auto start = SamplePosition(centre, std::max(radius, 1.0f), areas);
    if (!start || radius <= 0.0f) return start ? std::optional<Vector3>(start->position) : std::nullopt;
    const dtQueryFilter filter = Filter(areas);
    const float extents[3] = {0.5f, 2.0f, 0.5f};
    dtPolyRef startRef = 0;
    float startPoint[3];
    query_->findNearestPoly(&start->position.x, extents, &filter, &startRef, startPoint);
    if (!startRef) return std::nullopt;
    constexpr int kMaxPolys = 512;
    dtPolyRef polys[kMaxPolys];
    int count = 0;
    // Spreads from the start polygon through its neighbours, so ground inside the circle that does
    // not connect to it there is left out.
    query_->findPolysAroundCircle(startRef, &centre.x, radius, &filter, polys, nullptr, nullptr, &count, kMaxPolys);
    if (count == 0) return std::nullopt;
    std::sort(polys, polys + count);
    // A point drawn evenly over the disc, kept if it lands on a polygon joined to the centre's:
    // polygons are of any size, so drawing by polygon would crowd the points into small ones.
    const float reach[3] = {cellSize() * 2.0f, settings_.agentHeight, cellSize() * 2.0f};
    for (int attempt = 0; attempt < 32; ++attempt) {
        // The square root makes the spread even: a draw of 0.25 gives half the radius, and that
        // inner disc holds a quarter of the area.
        const float r = radius * std::sqrt(rng.Value());
        const float a = rng.Range(0.0f, 2.0f * 3.14159265f);
        const Vector3 p(centre.x + r * std::cos(a), start->position.y, centre.z + r * std::sin(a));
        dtPolyRef ref = 0;
        float on[3];
        if (dtStatusFailed(query_->findNearestPoly(&p.x, reach, &filter, &ref, on)) || !ref) continue;
        if (!std::binary_search(polys, polys + count, ref)) continue;
        const Vector3 q(on[0], on[1], on[2]);
        // Snapping to the mesh can move a point outside the circle.
        if (glm::length(Vector2(q.x - centre.x, q.z - centre.z)) <= radius) return q;
    }
    return std::nullopt;
}

// Only queues the request: the mesh changes in Update. Empty when the obstacle slots or the
// request queue are full.
std::optional<NavMesh::ObstacleId> NavMesh::AddCylinderObstacle(Vector3 base, float radius, float height) {
    dtObstacleRef ref = 0;
    if (dtStatusFailed(cache_->cache->addObstacle(&base.x, radius, height, &ref))) return std::nullopt;
    return ref;
}

// `yaw` is in degrees, about the vertical axis.
std::optional<NavMesh::ObstacleId> NavMesh::AddBoxObstacle(Vector3 centre, Vector3 halfExtents, float yaw) {
    dtObstacleRef ref = 0;
    if (dtStatusFailed(cache_->cache->addBoxObstacle(&centre.x, &halfExtents.x, glm::radians(yaw), &ref))) return std::nullopt;
    return ref;
}

// Queued too, so the ground stays blocked until Update.
void NavMesh::RemoveObstacle(ObstacleId id) { cache_->cache->removeObstacle(id); }

// Each pass rebuilds at most one tile, so an obstacle touching 4 tiles takes 4 passes. False means
// work is left after 64, and the next call goes on with it.
bool NavMesh::Update() {
    bool upToDate = true;
    // One pass may not finish a burst of requests: loop until the cache says it is done.
    for (int i = 0; i < 64; ++i) {
        cache_->cache->update(0.0f, mesh_, &upToDate);
        if (upToDate) break;
    }
    return upToDate;
}

}  // namespace cabbie
