#pragma once
// The triangle trees of large meshes, kept for the life of the engine. Each load of a level
// builds the city surface anew (about 100 000 triangles, the largest part of a load was its
// tree); the same triangles find their tree here instead. A tree is handed out only for a
// mesh whose triangles equal, value for value, those it was built from.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Math.h"

namespace cabbie {

struct MeshShapeData;
struct TriangleMesh;

class MeshTreeStore final : public EngineModule {
public:
    static constexpr std::size_t kMinTriangles = 4096;  // smaller trees build in well under 1 ms
    static constexpr std::size_t kKept = 4;  // the city's surface and a few more, newest first

    static bool Worth(const TriangleMesh& mesh);
    // The kept tree of exactly these triangles at `scale`, or null.
    std::shared_ptr<MeshShapeData> Find(const TriangleMesh& mesh, Vector3 scale);
    void Keep(const TriangleMesh& mesh, Vector3 scale, std::shared_ptr<MeshShapeData> data);

    std::size_t size() const { return entries_.size(); }
    int found() const { return found_; }  // trees handed out again

private:
    static std::uint64_t Fingerprint(const TriangleMesh& mesh);
    struct Entry {
        std::uint64_t fingerprint;
        Vector3 scale;
        std::shared_ptr<MeshShapeData> data;
    };
    std::vector<Entry> entries_;
    int found_ = 0;
};

}  // namespace cabbie
