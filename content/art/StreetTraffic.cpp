/*
 * Makes the factory that dresses an object as a traffic car of a given kind and reports its
 * length, width and height.
 */
#include "content/art/StreetTraffic.h"

#include <vector>

#include "content/art/CarModels.h"

namespace cabbie::art {

traffic::TrafficCarFactory StreetTraffic(std::shared_ptr<const ArtKit> kit) {
    auto meshes = std::make_shared<std::vector<CarMeshes>>();
    for (int kind = 0; kind < kTrafficKindCount; ++kind) meshes->push_back(MakeCarMeshes(TrafficCarShape(kind)));
    traffic::TrafficCarFactory factory;
    factory.kinds = kTrafficKindCount;
    // Capturing both shared pointers keeps the kit and meshes alive as long as the factory.
    factory.build = [kit, meshes](GameObject& root, int kind) {
        const CarShape& shape = TrafficCarShape(kind);
        const auto& paints = kit->trafficPaints;
        // The paint follows from the object's ID: with 10 paints, ID 23 takes index 3.
        const std::size_t paint = static_cast<std::size_t>(root.GetInstanceID()) % paints.size();
        BuildCar(root, *kit, shape, paints[paint], &(*meshes)[static_cast<std::size_t>(kind)]);
        return traffic::TrafficCarBody{shape.length, shape.width, shape.clearance + shape.bodyHeight + shape.cabinHeight};
    };
    return factory;
}

}  // namespace cabbie::art
