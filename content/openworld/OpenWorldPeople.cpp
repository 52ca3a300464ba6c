/*
 * Builds the open world's people out of the art kit: the player as a finished object, the
 * pedestrians and drivers as templates whose functions run later on a root object handed to them.
 * A figure's rig comes first, because the layer pass, the animator and the rag doll all work from
 * its parts. Shared helpers then add the capsule, fists, rag doll and head bar, and the last lines
 * of each builder wire these components to one another. The templates hold the art kit by shared
 * pointer, so it outlives the call that made them. Thrown-out drivers come from the pedestrian
 * builder and are passed on to the seated driver's `RunAway`.
 */
#include "content/openworld/OpenWorldPeople.h"

#include <string>

#include "content/art/FigureAnimations.h"
#include "content/art/Figures.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/openworld/DestroyFarObject.h"
#include "game/openworld/DriveVehicle.h"
#include "game/openworld/Fight.h"
#include "game/openworld/FightMoves.h"
#include "game/openworld/Health.h"
#include "game/openworld/HealthBarView.h"
#include "game/openworld/OpenWorldLayers.h"
#include "game/openworld/PedestrianWalker.h"
#include "game/openworld/RagDoll.h"
#include "game/openworld/RunAway.h"
#include "game/openworld/ThirdPersonCharacter.h"
#include "game/openworld/ThirdPersonUserControl.h"
#include "game/ui/UiKit.h"

namespace cabbie::openworld {
namespace {

constexpr int kPedestrianHp = 30;  // six punches

// A kinematic capsule from the feet up: moved by its owner, felt by triggers and queries.
void Capsule(GameObject& figure, bool trigger) {
    auto& body = figure.AddComponent<Rigidbody>();
    body.setIsKinematic(true);
    // The centre sits at half the height, so with 1.8 m the capsule is centred 0.9 m up and spans
    // 0 to 1.8 m above the figure's origin.
    auto& capsule = figure.AddComponent<CapsuleCollider>(kFigureRadius, kFigureHeight, CapsuleCollider::Axis::Y,
                                                         Vector3(0.0f, kFigureHeight * 0.5f, 0.0f));
    // The player passes false and keeps a solid capsule; pedestrians pass true, so theirs reports
    // overlaps without pushing back.
    capsule.setIsTrigger(trigger);
}

Animator& Animate(GameObject& figure, const art::FigureRig& rig) {
    auto& animator = figure.AddComponent<Animator>();
    animator.SetController(art::MakeOnFootAnimator(rig, figure));
    // Pedestrians get no `ThirdPersonCharacter` here, so this start value is what puts them on the
    // ground in the animator.
    animator.SetBool("OnGround", true);
    return animator;
}

// Goes down the whole tree, but reaches just the children that exist at the time of the call.
// Callers run it right after the figure is built; what is attached later, such as the hit point
// and the head bar, keeps the layer it was created with, and the rag doll needs a pass of its own.
void Layer(GameObject& g, int layer) {
    g.setLayer(layer);
    for (int i = 0; i < g.transform().childCount(); ++i) Layer(g.transform().GetChild(i)->gameObject(), layer);
}

// Where a blow lands: a little in front of the chest.
Transform& HitPoint(GameObject& figure) {
    GameObject& at = GameObject::Create("BoxPos", &figure.transform());
    // A child of the figure, so it turns with it. At 0.55 m ahead it lies 0.25 m beyond the
    // capsule's 0.3 m radius.
    at.transform().setLocalPosition({0.0f, 1.15f, 0.55f});
    return at.transform();
}

FightMoves& Fists(GameObject& figure) {
    auto& moves = figure.AddComponent<FightMoves>();
    moves.boxPos = HitPoint(figure);
    auto& voice = figure.AddComponent<AudioSource>();
    voice.playOnAwake = false;
    // Fully positional, so blows are heard from where the figure stands and not at the listener's
    // ear.
    voice.spatialBlend = 1.0f;
    voice.maxDistance = 40.0f;
    moves.voice = voice;
    return moves;
}

// One body of the rag doll: the part's box (m, in the part's frame) and its share of 70 kg.
struct BonePiece {
    Vector3 centre, size;
    float mass;
};

// A second figure of the same look, each part a body of its own held to its parent part by a
// joint, kept hidden under the figure until it falls.
RagDoll& BuildRagDoll(GameObject& figure, const art::ArtKit& kit, const art::FigureLook& look, const art::FigureRig& source) {
    // Takes the visible figure's rig as `source` to pair its parts with the doll's. The steps
    // depend on their order: list the parts, flatten the tree, add bodies and joints, set the
    // layer, and hide the root last.
    GameObject& root = GameObject::Create("RagDoll", &figure.transform());
    const art::FigureRig doll = art::BuildFigure(root, kit, look);
    auto& rag = root.AddComponent<RagDoll>();
    struct Piece {
        GameObject* bone;
        GameObject* from;
        GameObject* parent;  // the bone it hangs from
        BonePiece shape;
    };
    // A parent must stand before its children in this list, since the joint loop below reads the
    // parent's Rigidbody, which an earlier turn has to have added. The masses come to 39 kg for
    // hips, spine and head plus 16 kg for each side, 71 kg in all.
    std::vector<Piece> pieces = {{doll.hips, source.hips, nullptr, {{0, 0.02f, 0}, {0.36f, 0.2f, 0.22f}, 10.0f}},
                                 {doll.spine, source.spine, doll.hips, {{0, 0.3f, 0}, {0.42f, 0.48f, 0.24f}, 24.0f}},
                                 {doll.head, source.head, doll.spine, {{0, 0.17f, 0}, {0.22f, 0.24f, 0.22f}, 5.0f}}};
    for (int s = 0; s < 2; ++s) {
        const auto i = static_cast<std::size_t>(s);
        // Limb boxes hang down from the part's origin: the centre is minus half the length, so an
        // upper arm of 0.29 m centred at -0.145 m reaches from 0 to -0.29 m.
        pieces.push_back({doll.upperArms[i], source.upperArms[i], doll.spine, {{0, -0.145f, 0}, {0.11f, 0.29f, 0.12f}, 2.5f}});
        pieces.push_back({doll.lowerArms[i], source.lowerArms[i], doll.upperArms[i], {{0, -0.17f, 0}, {0.1f, 0.34f, 0.1f}, 2.0f}});
        pieces.push_back({doll.upperLegs[i], source.upperLegs[i], doll.hips, {{0, -0.23f, 0}, {0.16f, 0.46f, 0.18f}, 7.0f}});
        pieces.push_back({doll.lowerLegs[i], source.lowerLegs[i], doll.upperLegs[i], {{0, -0.245f, 0}, {0.14f, 0.49f, 0.16f}, 4.5f}});
    }
    // Every part straight under the rag doll's root, a body of its own.
    for (const Piece& p : pieces) p.bone->transform().SetParent(&root.transform(), true);
    // Runs once all parts have left their old parents, so no body sits below another body in the
    // transform tree and the joints alone hold the doll together.
    for (const Piece& p : pieces) {
        p.bone->AddComponent<BoxCollider>(p.shape.size, p.shape.centre);
        auto& body = p.bone->AddComponent<Rigidbody>();
        body.setMass(p.shape.mass);
        body.setAngularDrag(2.0f);
        body.setDrag(0.1f);
        // The hips have no parent part and so no joint; they are the free end of the chain.
        if (p.parent) {
            auto& joint = p.bone->AddComponent<CharacterJoint>();
            joint.connectedBody = *p.parent->GetComponent<Rigidbody>();
            // The upper legs are the parts that hang from the hips without being the spine, and
            // they swing to 70 degrees. Spine, head, arms and lower legs get 45.
            joint.swingLimit = p.parent == doll.hips && p.bone != doll.spine ? 70.0f : 45.0f;
        }
        // Pairs a doll part with the same part of the visible figure. The entries follow the order
        // of `pieces`, hips first.
        rag.bones.push_back({p.bone->transform(), p.from->transform()});
    }
    // The doll is made after the figure's own layer pass, so it has to be put on the human layer
    // here.
    Layer(root, kHumanLayer);
    root.SetActive(false);
    return rag;
}

// The bar over the head: a small world-space canvas, hidden until a fight; its first child
// carries the slider, as `Health` looks for it.
GameObject& HeadBar(GameObject& figure) {
    constexpr float kOverHead = 2.15f;  // m above the feet
    constexpr float kUnit = 0.01f;      // m per canvas unit: the bar is 0.8 m by 0.1 m
    GameObject& holder = GameObject::Create("HealthSliderHolder", &figure.transform());
    holder.AddComponent<RectTransform>().sizeDelta = {80.0f, 10.0f};
    holder.AddComponent<Canvas>().renderMode = Canvas::RenderMode::WorldSpace;
    holder.transform().setLocalPosition({0.0f, kOverHead, 0.0f});
    holder.transform().setLocalScale(Vector3(kUnit));
    // Has to be the holder's first child, because that is where `Health` looks for the slider
    // added to it below.
    Image& track = ui::MakePanel("HealthBar", holder, {}, ui::kHealthTrack);
    track.GetComponent<RectTransform>()->Stretch();
    Image& fill = ui::MakePanel("Fill", track.gameObject(), {}, ui::kHealthFill);
    fill.GetComponent<RectTransform>()->Stretch();
    auto& bar = track.gameObject().AddComponent<Slider>();
    bar.fillRect = *fill.GetComponent<RectTransform>();
    // The bar shows a value and takes no input from the pointer.
    bar.setInteractable(false);
    holder.SetActive(false);
    return holder;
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
    // The motor is given the same size as the capsule added above, so the space it moves through
    // matches the one others feel.
    motor.radius = kFigureRadius;
    motor.height = kFigureHeight;
    motor.animator = animator;
    player.AddComponent<ThirdPersonUserControl>();
    player.AddComponent<Health>();
    Fists(player);
    // Arrows are looked for on the vehicles' layer only.
    player.AddComponent<DriveVehicle>().lm = LayerBit(0);
    // Walkers step round the player without the mesh being cut at walking pace.
    auto& obstacle = player.AddComponent<NavMeshObstacle>();
    obstacle.shape = NavMeshObstacle::Shape::kCylinder;
    obstacle.carve = false;
    // The size is a full extent, not a radius: 0.6 by 1.8 by 0.6 m, the capsule's own outline.
    obstacle.size = Vector3(2.0f * kFigureRadius, kFigureHeight, 2.0f * kFigureRadius);
    obstacle.center = Vector3(0.0f, kFigureHeight * 0.5f, 0.0f);
    return player;
}

std::vector<Template> PedestrianTemplates(std::shared_ptr<const art::ArtKit> kit, bool drivers) {
    std::vector<Template> out;
    for (int i = 0; i < 8; ++i) {
        // Even numbers are men and odd ones women, each with looks 0 to 3: number 5 is
        // `WomanLook(2)`. `DriverTemplate` uses the same rule, so change both together.
        const art::FigureLook look = i % 2 == 0 ? art::ManLook(i / 2) : art::WomanLook(i / 2);
        out.push_back({(drivers ? "Driver" : "Pedestrian") + std::to_string(i), [kit, look, drivers](GameObject& root) {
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
                           // Keeps walkers to the pavement area; the carriageway has an area of
                           // its own and is left out of the mask.
                           agent.areaMask = NavAreaBit(kNavWalkable);
                           if (drivers) {
                               // A thrown-out driver runs straight off: its run carries it.
                               agent.setEnabled(false);
                               animator.applyRootMotion = true;
                           } else {
                               auto& walker = root.AddComponent<PedestrianWalker>();
                               walker.agent = agent;
                               walker.animator = animator;
                           }
                           auto& hp = root.AddComponent<Health>();
                           // Both values are set, so a pedestrian starts with a full bar at 30
                           // points.
                           hp.maxHp = hp.currentHp = kPedestrianHp;
                           Fists(root);
                           auto& fight = root.AddComponent<Fight>();
                           fight.driver = drivers;
                           fight.body = rig.hips->transform();
                           fight.ragdoll = BuildRagDoll(root, *kit, look, rig);
                           // `Health` is given the holder, not the bar, so showing or hiding it
                           // takes the whole canvas along.
                           hp.healthSliderHolder = HeadBar(root);
                           auto& view = root.AddComponent<HealthBarView>();
                           view.health = hp;
                           view.fight = fight;
                           auto& far = root.AddComponent<DestroyFarObject>();
                           far.human = true;
                           far.myBody = rig.spine->GetComponentInChildren<MeshRenderer>();
                       }});
    }
    return out;
}

Template DriverTemplate(std::shared_ptr<const art::ArtKit> kit, std::vector<Template> runners) {
    return {"ComputerDriver", [kit, runners](GameObject& root) {
                // Drawn inside the function, so each driver built from this template gets a look
                // of its own. The list's length sets the range, so `runners` must not be empty.
                const int look = Random::Range(0, static_cast<int>(runners.size()) - 1);
                const art::FigureLook shown = look % 2 == 0 ? art::ManLook(look / 2) : art::WomanLook(look / 2);
                const art::FigureRig rig = art::BuildFigure(root, *kit, shown);
                Layer(root, kHumanLayer);
                Animator& animator = Animate(root, rig);
                animator.SetBool("DriveCar", true);
                animator.SetFloat("CarStatus", 4.0f);  // seated at the wheel
                // Names the state directly, after its parameters are set, so the driver need not
                // pass through the standing pose.
                animator.Play("Drive Car");
                auto& run = root.AddComponent<RunAway>();
                // The captured list is copied and not moved out, so the template can be built from
                // again.
                run.Ai = runners;
                run.anim = animator;
            }};
}

}  // namespace cabbie::openworld
