#pragma once
// People: a blocky figure of ten parts, each hinged at its joint so a simple animator can
// pose it. Poses are joint angles in degrees (x pitch: negative swings a hanging limb
// forwards; y yaw; z roll) plus the hips' height above the feet.
#include <array>

#include "content/art/ArtKit.h"
#include "engine/core/GameObject.h"

namespace cabbie::art {

enum Side { kLeft = 0, kRight = 1 };

// The leg's measurements: hip joint to knee, knee to the sole; standing straight the hips are
// their sum above the feet.
inline constexpr float kThighLength = 0.46f;  // m
inline constexpr float kShinLength = 0.49f;   // m
inline constexpr float kHipHalfWidth = 0.10f; // m, hip joint either side of the middle

enum class Body { kMan, kWoman };

struct FigureLook {
    int skin = 0;     // palette::kSkinTones
    int top = 0;      // palette::kClothes, shirt and sleeves
    int bottom = 5;   // palette::kClothes, trousers (a skirt on a woman)
    int hair = 0;     // palette::kHair
    Body body = Body::kMan;  // a woman has narrower shoulders, a skirt and long hair
    bool cap = false;        // a peaked cap in the top colour
};

// The open world's people: men and women in a few looks each, and the player (yellow jacket
// and cap, so the figure reads at a glance among the crowd).
FigureLook ManLook(int variant);
FigureLook WomanLook(int variant);
FigureLook PlayerLook();

struct FigureRig {
    GameObject* root = nullptr;   // at the feet
    GameObject* hips = nullptr;   // "Hips"
    GameObject* spine = nullptr;  // "Spine", child of the hips
    GameObject* head = nullptr;   // "Head", child of the spine
    std::array<GameObject*, 2> upperArms{}, lowerArms{};  // "UpperArm_L" / "LowerArm_L" ...
    std::array<GameObject*, 2> upperLegs{}, lowerLegs{};  // "UpperLeg_L" / "LowerLeg_L" ...
};

struct FigurePose {
    float hipsHeight = 0.95f;  // m above the feet
    Vector3 hips{0.0f}, spine{0.0f}, head{0.0f};
    std::array<Vector3, 2> upperArms{}, lowerArms{}, upperLegs{}, lowerLegs{};
};

FigureRig BuildFigure(GameObject& root, const ArtKit& kit, const FigureLook& look);

FigurePose IdlePose();
// One stride cycle: `phase` 0..1 (0 and 0.5: legs passing, 0.25: left foot forward).
FigurePose WalkPose(float phase);
// Seated in a car: thighs level, shins down, hands forward on the wheel.
FigurePose SitPose();
// Getting out of a seat: `t` 0 seated facing forward, 1 standing turned to the door side.
FigurePose StepOutPose(float t, Side doorSide);
FigurePose BlendPoses(const FigurePose& a, const FigurePose& b, float t);

void ApplyPose(const FigureRig& rig, const FigurePose& pose);

}  // namespace cabbie::art
