#pragma once
// The garage showroom of the main menu: a dark studio with a lit turntable in the middle and
// the ten garage taxis standing on it, one shown at a time. Each car carries a fitted dust
// cover that the lock display shows while the car is locked. A fixed camera frames the car
// on the turntable from the front three-quarter view.
#include <vector>

#include "content/art/ArtKit.h"
#include "content/art/CarModels.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace cabbie {
class Camera;
class CameraAnimation;
class CameraRot;
class Customization;
class Turntable;
}

namespace cabbie::garage {

class CarStance;

struct Showroom {
    Ref<GameObject> room;      // "Showroom": floor, walls, lights, the turntable
    Ref<GameObject> carousel;  // "Garage": the cars on the turntable; hidden outside the garage
    Ref<Turntable> turntable;
    std::vector<Ref<GameObject>> cars;        // by car index 0..9, all hidden
    std::vector<Ref<GameObject>> dustCovers;  // by car index; car 0's is empty (always owned)
    std::vector<art::CarRig> rigs;            // by car index: parts and each car's own materials
    Ref<Camera> camera;                       // "MenuCamera", tagged "MainCamera"
    Ref<CameraAnimation> glides;              // on the camera: car and close-up viewpoints
    Ref<CameraRot> orbit;                     // on the camera: drag to orbit, on in the paint view
    std::vector<Ref<CarStance>> stances;      // by car index: ride height and camber
};

// Built at `origin` (the turntable's centre on the floor).
Showroom BuildShowroom(const art::ArtKit& kit, Vector3 origin = Vector3(0.0f));

// The customisation page's colour lists and each showroom car's own materials.
void FillCustomization(Customization& page, const Showroom& room);

// Where the camera stands and looks for a car on a turntable at `origin`: wide enough for the
// longest car (the limousine) with room for the menu's buttons round it.
Vector3 ShowroomCameraPosition(Vector3 origin);
Vector3 ShowroomCameraTarget(Vector3 origin);

}  // namespace cabbie::garage
