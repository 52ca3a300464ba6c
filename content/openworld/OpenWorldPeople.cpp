#include "content/openworld/OpenWorldPeople.h"

#include <string>

#include "content/art/FigureAnimations.h"
#include "content/art/Figures.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/openworld/DestroyFarObject.h"
#include "game/openworld/Health.h"
#include "game/openworld/OpenWorldLayers.h"
#include "game/openworld/PedestrianWalker.h"
#include "game/openworld/ThirdPersonCharacter.h"
#include "game/openworld/ThirdPersonUserControl.h"

namespace cabbie::openworld {
namespace {

// A kinematic capsule from the feet up: moved by its owner, felt by triggers and queries.
void Capsule(GameObject& figure, bool trigger) {
    auto& body = figure.AddComponent<Rigidbody>();
    body.setIsKinematic(true);
    auto& capsule = figure.AddComponent<CapsuleCollider>(kFigureRadius, kFigureHeight, CapsuleCollider::Axis::Y,
                                                         Vector3(0.0f, kFigureHeight * 0.5f, 0.0f));
    capsule.setIsTrigger(trigger);
}

Animator& Animate(GameObject& figure, const art::FigureRig& rig) {
    auto& animator = figure.AddComponent<Animator>();
    animator.SetController(art::MakeOnFootAnimator(rig, figure));
    animator.SetBool("OnGround", true);
    return animator;
}

void Layer(GameObject& g, int layer) {
    g.setLayer(layer);
    for (int i = 0; i < g.transform().childCount(); ++i) Layer(g.transform().GetChild(i)->gameObject(), layer);
}

}  // namespace

GameObject& BuildPlayerFigure(std::shared_ptr<const art::ArtKit> kit, Vector3 at, float heading) {
    GameObject& player = GameObject::Create("Player");
    player.setTag(kPlayerTag);
    player.transform().SetPositionAndRotation(at, math::Euler(0.0f, heading, 0.0f));
    const art::FigureRig rig = art::BuildFigure(player, *kit, art::PlayerLook());
    Layer(player, kPlayerLayer);
    Animator& animator = Animate(player, rig);
    Capsule(player, false);
    auto& motor = player.AddComponent<ThirdPersonCharacter>();
    motor.radius = kFigureRadius;
    motor.height = kFigureHeight;
    motor.animator = animator;
    player.AddComponent<ThirdPersonUserControl>();
    player.AddComponent<Health>();
    // Walkers step round the player without the mesh being cut at walking pace.
    auto& obstacle = player.AddComponent<NavMeshObstacle>();
    obstacle.shape = NavMeshObstacle::Shape::kCylinder;
    obstacle.carve = false;
    obstacle.size = Vector3(2.0f * kFigureRadius, kFigureHeight, 2.0f * kFigureRadius);
    obstacle.center = Vector3(0.0f, kFigureHeight * 0.5f, 0.0f);
    return player;
}

std::vector<Template> PedestrianTemplates(std::shared_ptr<const art::ArtKit> kit) {
    std::vector<Template> out;
    for (int i = 0; i < 8; ++i) {
        const art::FigureLook look = i % 2 == 0 ? art::ManLook(i / 2) : art::WomanLook(i / 2);
        out.push_back({"Pedestrian" + std::to_string(i), [kit, look](GameObject& root) {
                           root.setTag(kHumanTag);
                           const art::FigureRig rig = art::BuildFigure(root, *kit, look);
                           Layer(root, kHumanLayer);
                           Animator& animator = Animate(root, rig);
                           Capsule(root, true);
                           auto& agent = root.AddComponent<NavMeshAgent>();
                           agent.speed = 1.4f;  // the walk gait's own speed
                           agent.acceleration = 4.0f;
                           agent.radius = kFigureRadius;
                           agent.height = kFigureHeight;
                           agent.areaMask = NavAreaBit(kNavWalkable);
                           auto& walker = root.AddComponent<PedestrianWalker>();
                           walker.agent = agent;
                           walker.animator = animator;
                           root.AddComponent<Health>();
                           auto& far = root.AddComponent<DestroyFarObject>();
                           far.human = true;
                           far.myBody = rig.spine->GetComponentInChildren<MeshRenderer>();
                       }});
    }
    return out;
}

}  // namespace cabbie::openworld
