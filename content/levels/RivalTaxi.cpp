#include "content/levels/RivalTaxi.h"

#include "content/art/CarModels.h"
#include "content/art/Palette.h"
#include "content/autopilot/RivalDriver.h"
#include "content/vehicles/DrivableCar.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/level/AiCarsManager.h"

namespace cabbie::levels {

namespace {

// A little slower than the autopilot's 0.9: a steady player wins a fair race, a dawdler loses.
constexpr float kRivalSpeedShare = 0.8f;
constexpr float kRivalGiveWaySeconds = 4.0f;  // s stopped close behind a body before backing off

}  // namespace

GameObject& BuildRivalTaxi(const art::ArtKit& kit, const Pose& at, const std::vector<Vector3>& loop,
                           const roads::RoadGraph* graph) {
    GameObject& root = GameObject::Create("RivalTaxi");
    root.setTag("AiTaxi");
    root.transform().SetPositionAndRotation(at.position + Vector3(0.0f, 0.1f, 0.0f), math::Euler(0.0f, at.heading, 0.0f));
    const DrivableCar car = DressGarageCar(root, kit, kRivalCar, art::ArtKit::MakePaint(palette::kRivalViolet, "RivalPaint"));
    const art::CarShape& shape = art::GarageCarShape(kRivalCar);
    // A passenger walking over touches the body: the rival knows its own.
    if (Transform* body = root.transform().Find("Body")) body->gameObject().setTag("AiTaxi");
    // The hire light is the rival's first child: it goes out once a passenger is taken.
    if (GameObject* sign = car.rig.roofSign) {
        sign->transform().SetParent(&root.transform(), true);
        sign->transform().SetAsFirstSibling();
    }
    GameObject& seat = GameObject::Create("AiPassengerTarget", &root.transform());
    seat.setTag("AiPassengerTarget");
    seat.transform().setLocalPosition({shape.width * 0.5f + 0.3f, 0.0f, shape.cabinShift - 0.5f});
    // The door a passenger boards by: a volume, since the rival stands held while it boards and
    // a held body and a walking one never touch. It starts a hand above the road, as the taxi's.
    GameObject& door = GameObject::Create("BoardingVolume", &root.transform());
    door.setTag("AiTaxi");
    door.transform().setLocalPosition(seat.transform().localPosition());
    door.AddComponent<BoxCollider>(Vector3(1.2f, 1.75f, 1.6f), Vector3(0.0f, 1.125f, 0.0f)).setIsTrigger(true);

    root.AddComponent<AiCarsManager>();
    auto& driver = root.AddComponent<RivalDriver>();
    driver.graph = graph;
    driver.loop = loop;
    driver.tuning.speedShare = kRivalSpeedShare;
    driver.tuning.passStanding = true;  // the player's taxi waiting at its start may be on its road
    // Traffic stops for the rival as for the player: nose to nose in a junction both would wait,
    // so the rival backs off sooner than the careful autopilot does.
    driver.tuning.giveWayTime = kRivalGiveWaySeconds;
    return root;
}

}  // namespace cabbie::levels
