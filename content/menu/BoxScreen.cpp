// The menu's box screen: the wooden chest on a lit stand with its own camera, ten prize slots
// above it, a tap to open every waiting box, the car-unlocked picture and caption, and the
// flying coins. The coins count into the balance chip that sits over every menu page.
#include <memory>

#include "content/art/Palette.h"
#include "content/art/Props.h"
#include "content/menu/MenuParts.h"
#include "content/menu/MenuPictures.h"
#include "content/sound/SoundLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/MainMenuManager.h"
#include "game/rewards/MysteryBoxManager.h"

namespace cabbie::menu {
namespace {

// Far from the showroom, so neither camera sees the other's set.
constexpr Vector3 kStage{80.0f, 0.0f, 0.0f};

// Builds a one-shot clip with two keys, turning only the lid about its X axis. The second key sits
// exactly at `length`, so the clip ends on the target angle. Open runs 0 to -105 degrees and Close
// runs back over the same arc, so changing one angle means changing the other.
AnimationClip LidClip(const char* name, float from, float to, float length) {
    AnimationClip clip;
    clip.name = name;
    clip.length = length;
    clip.loop = false;
    AnimationTrack lid;
    lid.path = "Chest/Lid";
    lid.rotations = {{0.0f, math::Euler(from, 0.0f, 0.0f)}, {length, math::Euler(to, 0.0f, 0.0f)}};
    clip.tracks.push_back(lid);
    return clip;
}

// Waiting: the chest rocks from side to side. Open: the lid swings up and back. Close: down.
std::shared_ptr<const AnimatorController> ChestController(const MysteryBoxManager& boxes) {
    auto c = std::make_shared<AnimatorController>();
    auto shake = std::make_shared<AnimationClip>();
    shake->name = "Shake";
    shake->length = 0.8f;
    AnimationTrack body;
    body.path = "Chest";
    // Five keys, 0.2 seconds apart, give rolls of 0, 5, 0, -5 and 0 degrees. The last key falls at
    // 0.8, the clip's length, and matches the first, so a repeat joins without a jump. Changing
    // the step or the count means changing the length too.
    for (int k = 0; k <= 4; ++k) {
        const float t = static_cast<float>(k) * 0.2f;
        const float roll = k % 2 == 0 ? 0.0f : (k == 1 ? 5.0f : -5.0f);
        body.rotations.push_back({t, math::Euler(0.0f, 0.0f, roll)});
    }
    shake->tracks.push_back(body);
    c->states.push_back({"Shake", shake});
    c->states.push_back({"Open", std::make_shared<AnimationClip>(LidClip("Open", 0.0f, -105.0f, 0.5f))});
    c->states.push_back({"Close", std::make_shared<AnimationClip>(LidClip("Close", -105.0f, 0.0f, 0.4f))});
    // The parameter names are read from the manager, so the names it holds and the ones tested by
    // the transitions below cannot drift apart.
    c->boolParameters = {boxes.openParameter, boxes.closeParameter, boxes.shakeParameter};
    // None of the three transitions names a source state. Close and Shake also demand that the
    // open parameter is false, so while it is true only this first transition can match.
    c->transitions.push_back({"", "Open", {{boxes.openParameter, true}}, 0.1f});
    c->transitions.push_back({"", "Close", {{boxes.closeParameter, true}, {boxes.openParameter, false}}, 0.1f});
    c->transitions.push_back({"", "Shake", {{boxes.shakeParameter, true}, {boxes.openParameter, false}}, 0.1f});
    return c;
}

// The 3D set: a dark stand under a warm light, the chest on it, the camera that frames it.
void ChestStage(MenuParts& parts) {
    MysteryBoxManager& boxes = parts.boxes;
    GameObject& stage = GameObject::Create("MysteryBoxAllThings");
    stage.transform().setPosition(kStage);
    auto floor = MakeMaterial("BoxFloor", ColorFromHex(0x241E2E));
    GameObject& ground = CreatePrimitive(PrimitiveType::Plane, floor, &stage.transform());
    ground.transform().setLocalScale({3.0f, 1.0f, 3.0f});
    auto glow = MakeMaterial("BoxStand", ColorFromHex(palette::kBrass));
    glow->emission = Vector3(0.35f, 0.25f, 0.05f);
    GameObject& stand = CreatePrimitive(PrimitiveType::Cylinder, glow, &stage.transform());
    stand.setName("Stand");
    // The chest rig below stands at y 0.2, a height chosen by hand, so a change to the stand's
    // height or thickness has to be matched there or the chest will float or sink.
    stand.transform().setLocalPosition({0.0f, 0.1f, 0.0f});
    stand.transform().setLocalScale({1.6f, 0.1f, 1.6f});

    GameObject& rig = GameObject::Create("WoodenChest", &stage.transform());
    rig.transform().setLocalPosition({0.0f, 0.2f, 0.0f});
    rig.transform().setLocalEulerAngles({0.0f, 20.0f, 0.0f});
    // The clips reach their targets by the paths Chest and Chest/Lid under this rig, so renaming
    // those parts of the prop means changing the clips as well.
    art::BuildProp(rig, parts.kit, art::PropKind::Chest);
    auto& animator = rig.AddComponent<Animator>();
    animator.SetController(ChestController(boxes));
    animator.SetBool(boxes.shakeParameter, true);
    boxes.woodenChest = animator;
    rig.SetActive(false);  // shown with the box screen

    GameObject& eye = GameObject::Create("MysteryBoxCamera", &stage.transform());
    // This position is local to the stage, while the LookAt target below adds kStage because it is
    // a world point. The eye is 1.35 above the target and 4.6 in front of it, so it looks down by
    // about 16 degrees. The position has to be set first, as the direction depends on it.
    eye.transform().setLocalPosition({0.0f, 2.3f, 4.6f});
    // Looking a little above the chest, so it sits below the prize row with its lid in view.
    eye.transform().LookAt(kStage + Vector3(0.0f, 0.95f, 0.0f));
    Camera& camera = eye.AddComponent<Camera>();
    camera.fieldOfView = 42.0f;
    camera.farClipPlane = 60.0f;
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = ColorFromHex(0x17131F);
    camera.depth = 1.0f;
    eye.SetActive(false);
    // The manager receives both camera objects. This one starts inactive, so the showroom's camera
    // keeps the picture until the box camera is activated.
    boxes.mysteryBoxCamera = eye;
    boxes.menuCamera = parts.showroom.camera->gameObject();
    boxes.mysteryBoxAllThings = stage;
}

}  // namespace

// Copies menuPanel and cashText from the menu, and the showroom's camera by way of ChestStage, so
// all of those must be filled in before this is called.
void BuildBoxScreen(GameObject& canvas, MenuParts& parts) {
    MysteryBoxManager& boxes = parts.boxes;
    ChestStage(parts);
    boxes.mainMenuPanel = parts.menu.menuPanel;
    boxes.coinsTextMenu = parts.menu.cashText;

    GameObject& panel = Page("RewardBoxPanel", canvas, nullptr, false);
    // The band is 380 high with its centre 190 below the top edge, so it covers exactly the top
    // 380 units. The width of 4000 leaves plenty to spare on wide screens.
    Image& bg = ui::MakePanel("RewardBoxBg", panel, At({0.0f, -190.0f}, {4000.0f, 380.0f}, {0.5f, 1.0f}),
                              ui::WithAlpha(ui::kBackdrop, 0.45f));
    bg.raycastTarget = false;
    ui::MakeLabel("Title", panel, At({0.0f, -80.0f}, {1200.0f, 110.0f}, {0.5f, 1.0f}), MenuWords("boxes.title"), 80,
                  TextAnchor::MiddleCenter, ui::kYellow);
    // The slot count comes from the manager's own limit, so the row follows if that limit changes,
    // though its 1500 width does not.
    boxes.prizes =
        ui::MakePrizeRow(panel, At({0.0f, -250.0f}, {1500.0f, 130.0f}, {0.5f, 1.0f}), MysteryBoxManager::kMaxBoxes);
    boxes.coinsImage = parts.art.coin;
    Button& tap = ui::MainButton("TapToOpen", panel, At({0.0f, 140.0f}, {520.0f, 140.0f}, {0.5f, 0.0f}),
                                 MenuWords("boxes.tap"), On(boxes, [](MysteryBoxManager& b) { b.GetRewardFromBox(); }));
    boxes.tapToOpen = tap.gameObject();
    // The hand is a child of the button, so hiding the button hides the hand with it.
    boxes.tapToOpenHand = ui::PointingHand("TapToOpenHand", tap.gameObject(),
                                           At({0.0f, 0.0f}, {110.0f, 110.0f}, {1.0f, 0.0f}), MenuWords("hand"));
    // The left-hand names are object paths below the panel and must match the names given to the
    // widgets above, including the caption nested inside the hand.
    BindLabels(panel, {{"Title", "boxes.title"}, {"TapToOpen", "boxes.tap"}, {"TapToOpen/TapToOpenHand/Tap", "hand"}});

    Image& caption =
        ui::RoundPanel("CarUnlockedText", panel, At({0.0f, 120.0f}, {900.0f, 120.0f}, {0.5f, 0.0f}), ui::kMagenta);
    ui::MakeLabel("Label", caption.gameObject(), At({0.0f, 0.0f}, {860.0f, 110.0f}), MenuWords("boxes.carUnlocked"), 60);
    caption.gameObject().SetActive(false);
    boxes.carUnlockedTextObject = caption.gameObject();
    // Made before the car pictures, so it comes earlier among the panel's children. It reaches 110
    // past a picture on each side, 40 above it and 120 below, because the pictures sit 40 higher.
    Image& effect = ui::Shape("NewCarUnlockedEffect", panel, At({0.0f, 0.0f}, {760.0f, 520.0f}),
                                   ui::WithAlpha(ui::kGold, 0.22f), 60.0f);
    effect.gameObject().SetActive(false);
    boxes.newCarUnlockedEffect = effect.gameObject();
    // Both lists get one entry per car in the same order, so index i means car i in each of them.
    boxes.allCarImages.clear();
    boxes.carCard.clear();
    for (int car = 0; car < MainMenuManager::kCars; ++car) {
        auto card = MakeSprite("card", ui::CarCardPicture(ui::kYellow));
        boxes.carCard.push_back(card);
        Image& picture =
            ui::RoundPanel("Car" + std::to_string(car), panel, At({0.0f, 40.0f}, {540.0f, 360.0f}), ui::kWhite, 30.0f);
        picture.sprite = card;
        picture.raycastTarget = false;
        ui::MakeLabel("Name", picture.gameObject(), At({0.0f, -50.0f}, {600.0f, 80.0f}, {0.5f, 0.0f}), CarName(car), 56,
                      TextAnchor::MiddleCenter, ui::kYellow);
        picture.gameObject().SetActive(false);
        boxes.allCarImages.emplace_back(picture.gameObject());
    }
    GameObject& coins = ui::MakeWidget("MovingCoins", panel, At({0.0f, -150.0f}, {700.0f, 100.0f}));
    for (int k = 0; k < 6; ++k) {
        // The centres run from 60 to 640 in steps of 116. With coins 90 wide, the row spans 15 to
        // 685 and leaves an equal margin of 15 at both ends of the 700 strip.
        Image& coin = ui::MakePanel("Coin" + std::to_string(k), coins,
                                    At({60.0f + static_cast<float>(k) * 116.0f, 0.0f}, {90.0f, 90.0f}, {0.0f, 0.5f}), ui::kWhite);
        // Relies on coinsImage having been assigned earlier in this function.
        coin.sprite = boxes.coinsImage;
        coin.raycastTarget = false;
        coin.gameObject().SetActive(false);
        boxes.movingCoins.emplace_back(coin.gameObject());
    }
    boxes.rewardBoxPanel = panel;
    boxes.rewardBoxBg = bg.gameObject();

    // Parented to the manager's object and not to the page, so hiding the panel does not switch
    // this object off.
    GameObject& sound = GameObject::Create("CoinsSound", &boxes.gameObject().transform());
    auto& loop = sound.AddComponent<AudioSource>();
    loop.clip = parts.sounds.Get(GameSound::Coin);
    loop.loop = true;
    loop.volume = 0.5f;
    sound.SetActive(false);
    boxes.coinsSound = sound;
    boxes.crateOpeningSound = parts.sounds.Get(GameSound::Chest);
    boxes.coinsAddingSound = parts.sounds.Get(GameSound::Coin);
}

}  // namespace cabbie::menu
