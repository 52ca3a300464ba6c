/*
 * Drives a four-wheeled car, one physics step at a time, in the mode its AIVehicle holds.
 * FixedUpdate measures speed, reads the controls, picks a gear and runs Wheel on the four wheels,
 * which sets brakes and grip and sums wheel rpm. A second pass turns the resulting engine speed
 * into motor torque and steers. These steps share accel, slip and wantedRPM and rewrite them on
 * the way, so their order matters. Update handles muting, the brain's copy of the gear state and
 * manual shifting. Start has to build the colliders first, since a wheel without one is skipped.
 */
#include "game/openworld/VehicleControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "game/openworld/AIVehicle.h"
#include "game/openworld/GameControl.h"
#include "game/openworld/OpenWorldLayers.h"
#include "game/openworld/VehicleInput.h"

namespace cabbie::openworld {
namespace {

constexpr float kBrakeHold = 60000.0f;    // N·m on every wheel of a parked or braking car
constexpr float kOverSpeedBrake = 6000.0f;  // N·m past the speed limit
// wantedRPM settles here while accel is held at 1. ShownRPM in the header has its own literal
// 5500, so the two have to change together.
constexpr float kRedLine = 5500.0f;       // rpm
constexpr float kAirborneDownforce = 5000.0f;  // N pressing a wheel that has lost the ground

bool IsRear(int index) { return index >= 2; }

}  // namespace

// The mode lives in the brain. A car without one counts as EmptyOff, and Wheel then holds its
// brakes on.
VehicleStatus VehicleControl::status() const {
    const AIVehicle* brain = AIVScript.get();
    return brain ? brain->vehicleStatus : VehicleStatus::EmptyOff;
}

void VehicleControl::StopCar() {
    if (AIVehicle* brain = AIVScript.get()) brain->vehicleStatus = VehicleStatus::EmptyOff;
}

// Needs at least one gear: with an empty list the upper bound would be -1, below the lower one,
// which std::clamp does not allow. Ratio checks for that before it calls.
int VehicleControl::Index() const {
    return std::clamp(currentGear, 0, static_cast<int>(carSetting.gears.size()) - 1);
}

float VehicleControl::Ratio() const { return carSetting.gears.empty() ? 0.0f : carSetting.gears[Index()]; }

void VehicleControl::Awake() {
    AIVScript = GetComponent<AIVehicle>();
    myRigidbody = GetComponent<Rigidbody>();
}

// The wheels come once the body is in the physics world (every component of the car has
// woken), so each wheel finds the body it carries.
void VehicleControl::Start() {
    const VehicleStatus mode = status();
    carOff = mode == VehicleStatus::EmptyOff || mode == VehicleStatus::EmptyOn;
    if (carOff)
        for (auto* lamps : {&carLights.brakeLights, &carLights.reverseLights})
            for (CarLamp& lamp : *lamps) {
                lamp.intensity = 0.0f;
                lamp.enabled = false;
                if (lamp.material) lamp.material->emission = Vector3(0.0f);
            }
    // currentGear 0 means neutral with NeutralGear set and reverse without it. An automatic car
    // therefore starts in reverse, and AutomaticGears moves it to first once accel turns positive.
    if (carSetting.automaticGear) NeutralGear = false;
    BuildWheels();
    if (const Transform* wheel = carSetting.carSteer.get()) steerCurAngle = wheel->localEulerAngles();
}

// Each collider sits on its own child of the car, so the shown wheel can be moved every step
// without dragging its collider along. The array lists the front pair before the rear pair because
// IsRear goes by index. A missing visible wheel leaves its slot without a collider.
void VehicleControl::BuildWheels() {
    const ConnectWheel& c = carWheels.wheels;
    const WheelSetting& s = carWheels.setting;
    const std::array<Transform*, 4> visible = {c.frontRight.get(), c.frontLeft.get(), c.backRight.get(),
                                               c.backLeft.get()};
    for (int i = 0; i < 4; ++i) {
        Transform* shown = visible[static_cast<std::size_t>(i)];
        if (!shown) continue;
        GameObject& holder = GameObject::Create(shown->gameObject().name() + "WheelCollider", &transform());
        holder.setLayer(gameObject().layer());
        holder.transform().SetPositionAndRotation(shown->position(), transform().rotation());
        auto& collider = holder.AddComponent<WheelCollider>();
        collider.suspensionDistance = s.Distance;
        // The hub rests where the visible wheel stands with half the travel taken up.
        collider.center = Vector3(0.0f, 0.5f * s.Distance, 0.0f);
        collider.suspensionSpring = {carSetting.springs, carSetting.dampers, 0.5f};
        collider.radius = s.Radius;
        // The tyres push level with the centre of mass: with grip this strong, pushing from the
        // road would tip the body back and forth against the four wheels every step.
        collider.forceAppPointDistance = std::max(0.0f, carSetting.shiftCentre.y);
        collider.mass = s.Weight;
        collider.forwardFriction = {2.0f, 1.0f, 20.0f, 5000.0f, carSetting.stiffness};
        collider.sidewaysFriction = {WheelFrictionCurve::DefaultSideways().extremumSlip,
                                     WheelFrictionCurve::DefaultSideways().extremumValue, 2.0f, 7500.0f,
                                     carSetting.stiffness};
        WheelComponent& w = wheels[static_cast<std::size_t>(i)];
        w.wheel = *shown;
        w.collider = collider;
        w.drive = IsRear(i) ? c.backWheelDrive : c.frontWheelDrive;
        // With a limit of 0, Steering gives a rear wheel angle 0 whatever steer is.
        w.maxSteer = IsRear(i) ? 0.0f : carSetting.maxSteerAngle;
        w.startPos = holder.transform().localPosition();
        w.pos_y = w.startPos.y;
    }
}

void VehicleControl::Update() {
    const VehicleStatus mode = status();
    AIVehicle* brain = AIVScript.get();
    for (AudioSource* s : {carSounds.IdleEngine.get(), carSounds.nitro.get()}) {
        if (!s) continue;
        if (mode == VehicleStatus::EmptyOff)
            s->mute = true;
        else if (carOff)
            s->mute = false;
    }
    if (mode != VehicleStatus::EmptyOff) carOff = false;
    if (!brain) return;
    brain->AIActive = mode == VehicleStatus::AI;
    if (brain->AIActive) return;
    if (player) {
        brain->automaticGear = carSetting.automaticGear;
        brain->neutralGear = NeutralGear;
        brain->currentGear = currentGear;
        brain->motorRPM = motorRPM;
        brain->powerShift = powerShift;
        if (!carSetting.automaticGear) {
            if (Input::GetKeyDown(KeyCode::PageUp)) ShiftUp();
            if (Input::GetKeyDown(KeyCode::PageDown)) ShiftDown();
        }
    }
}

// A manual box goes from reverse to neutral, then 1, 2 and up; an automatic one goes straight from
// 0 to 1. Nothing happens in top gear or before shiftDelay. That pause keeps AutomaticGears, which
// asks again every physics step, from running through several gears at once.
void VehicleControl::ShiftUp() {
    if (Time::time() < shiftDelay) return;
    const int top = static_cast<int>(carSetting.gears.size()) - 1;
    if (currentGear >= top) return;
    if (carSetting.automaticGear || currentGear > 0) {
        ++currentGear;
    } else if (NeutralGear) {
        NeutralGear = false;
        currentGear = 1;
    } else {
        NeutralGear = true;
    }
    shiftTime = 1.5f;
    shiftDelay = Time::time() + 1.0f;
}

// The same ladder downwards: 2 to 1, 1 to neutral, neutral to reverse, with no neutral in an
// automatic box. The pause is 0.1 s against 1 s after an upshift, so downshifts can follow each
// other quickly.
void VehicleControl::ShiftDown() {
    if (Time::time() < shiftDelay) return;
    if (currentGear <= 0 && !NeutralGear) return;
    if (carSetting.automaticGear) {
        currentGear = std::max(0, currentGear - 1);
    } else if (currentGear == 0) {
        NeutralGear = false;
    } else if (currentGear > 1) {
        --currentGear;
    } else {
        NeutralGear = true;
        currentGear = 0;
    }
    shiftTime = 2.0f;
    shiftDelay = Time::time() + 0.1f;
}

// The player's steer moves toward its target by at most steerStep, so 0 to 1 takes ten steps at
// 0.1; the brain's value is taken at once. While someone drives, accel is read afresh each step,
// so the sign change FixedUpdate makes for reverse does not carry over into the next one.
void VehicleControl::ReadInput() {
    const bool driven = carWheels.wheels.frontWheelDrive || carWheels.wheels.backWheelDrive;
    switch (status()) {
        case VehicleStatus::Player:
            if (driven) {
                const PlayerDriveInput in = ReadPlayerDriveInput();
                steer = math::MoveTowards(steer, in.steer, in.steerStep);
                accel = in.accel;
                brake = in.brake;
                shift = in.shift;
            }
            break;
        case VehicleStatus::AI:
            if (const AIVehicle* brain = AIVScript.get()) {
                accel = brain->AIAccel;
                steer = brain->AISteer;
                brake = brain->AIBrake;
            }
            break;
        case VehicleStatus::EmptyOn:
            steer = accel = 0.0f;
            brake = shift = false;
            break;
        case VehicleStatus::EmptyOff:
            break;  // as they were
    }
    if (!driven) accel = 0.0f;
}

// Works on accel as it was read and on the previous step's motorRPM, so it has to run before
// FixedUpdate flips accel. The first two cases swap first and reverse near standstill; the rpm
// cases do not go below first. With the default gears, an upshift from 9 to 6 at 2500 rpm leaves
// about 1667, still above the 1500 that would shift straight back.
void VehicleControl::AutomaticGears() {
    if (!carSetting.automaticGear) return;
    if (currentGear == 1 && accel < 0.0f && speed < 5.0f)
        ShiftDown();
    else if (currentGear == 0 && accel > 0.0f && speed < 5.0f)
        ShiftUp();
    else if (motorRPM > carSetting.shiftUpRPM && accel > 0.0f && speed > 10.0f && !brake)
        ShiftUp();
    else if (motorRPM < carSetting.shiftDownRPM && currentGear >= 2)
        ShiftDown();
}

// Runs after accel has been flipped for reverse, so a car backing up shows its reversing lamps and
// not its brake lamps. Intensity moves 0.5 a step, 16 steps from dark to full. EmptyOff leaves the
// lamps as they are.
void VehicleControl::BrakeLights() {
    if (status() == VehicleStatus::EmptyOff) return;
    const float target = brake || accel < 0.0f ? 8.0f : 0.0f;
    for (CarLamp& lamp : carLights.brakeLights) {
        lamp.intensity = math::MoveTowards(lamp.intensity, target, 0.5f);
        lamp.enabled = lamp.intensity != 0.0f;
        if (lamp.material) lamp.material->emission = lamp.fullGlow * (lamp.intensity / 8.0f);
    }
    // Reversing lamps burn while the car backs in reverse gear.
    const bool reversing = currentGear == 0 && !NeutralGear && accel > 0.0f;
    for (CarLamp& lamp : carLights.reverseLights) {
        lamp.intensity = math::MoveTowards(lamp.intensity, reversing ? 8.0f : 0.0f, 0.5f);
        lamp.enabled = lamp.intensity != 0.0f;
        if (lamp.material) lamp.material->emission = lamp.fullGlow * (lamp.intensity / 8.0f);
    }
}

void VehicleControl::FixedUpdate() {
    Rigidbody* body = myRigidbody.get();
    if (!body) return;
    const float dt = Time::fixedDeltaTime();
    // A length, so never negative: which way the car goes has to come from the gear.
    speed = glm::length(body->velocity()) * 3.6f;
    if (AIVehicle* brain = AIVScript.get()) brain->vehicleSpeed = speed;
    // Falling from 60 to 45 km/h within one step sets slip to 60 / 15 = 4, and Wheel divides the
    // grip by it.
    if (speed < lastSpeed - 10.0f && slip < 10.0f) slip = lastSpeed / 15.0f;  // a sudden stop loosens the tyres
    lastSpeed = speed;
    slip2 = math::MoveTowards(slip2, 0.0f, 0.1f);
    if (glm::length(body->centerOfMass() - carSetting.shiftCentre) > 1e-6f) body->setCenterOfMass(carSetting.shiftCentre);

    ReadInput();
    if (Transform* wheel = carSetting.carSteer.get())
        wheel->setLocalEulerAngles(steerCurAngle + Vector3(0.0f, 0.0f, steer * -120.0f));

    AutomaticGears();
    if (speed < 1.0f) Backward = true;
    // With gears[0] at -10 the bound is 100 km/h. Pulling back (-1) becomes +1, so Wheel does not
    // brake, and the negative ratio pushes the car backwards. Pressing forward while rolling back
    // at 20 km/h becomes -1 and brakes, until below 5 km/h AutomaticGears picks first.
    if (currentGear == 0 && Backward) {
        if (speed < -10.0f * (carSetting.gears.empty() ? 0.0f : carSetting.gears[0]))
            accel = -accel;  // pulling back drives backwards
        else
            Backward = false;
    }
    BrakeLights();
    // Closes a tenth of the gap each step: from 0 at full accel it goes 550, 1045 and on toward
    // 5500. Wheel sets it back to 0 on braking.
    wantedRPM = wantedRPM * 0.9f + accel * kRedLine * 0.1f;

    float rpmSum = 0.0f;
    int driven = 0;
    for (int i = 0; i < 4; ++i) Wheel(wheels[static_cast<std::size_t>(i)], i, dt, rpmSum, driven);

    // Engine speed from the driven wheels through the gear, smoothed.
    const float wheelRpm = driven >= 2 ? rpmSum / static_cast<float>(driven) : rpmSum;
    motorRPM = std::abs(wheelRpm * Ratio()) * 0.05f + motorRPM * 0.95f;
    motorRPM = ShownRPM(motorRPM);
    // 2600 rpm gives entry 10, a factor of 0.8. Exactly 5500 would give 22, one past the end,
    // hence the clamp.
    const int index = std::clamp(static_cast<int>(motorRPM / efficiencyTableStep), 0,
                                 static_cast<int>(efficiencyTable.size()) - 1);

    const bool reverse = currentGear == 0;
    const float limit = reverse ? carSetting.LimitBackwardSpeed : carSetting.LimitForwardSpeed;
    // A separate pass, because the torque depends on motorRPM, which needs the rpm of all driven
    // wheels first.
    for (WheelComponent& w : wheels) {
        WheelCollider* col = w.collider.get();
        if (!col) continue;
        if (w.drive) {
            // A wheel already turning faster than wantedRPM gets no push, which also clears the
            // torque built up below.
            if (std::abs(col->rpm()) > std::abs(wantedRPM) || brake || accel == 0.0f || NeutralGear) {
                col->motorTorque = 0.0f;
            } else if (speed < limit) {
                // Nine tenths of the last torque is carried over, so a steady input builds up to
                // ten times the fresh term: 120 * 9 * 0.8 = 864 heads for 8640 N·m.
                col->motorTorque = curTorque * Ratio() * efficiencyTable[static_cast<std::size_t>(index)] +
                                   0.9f * col->motorTorque;
            } else {
                col->motorTorque = 0.0f;
                col->brakeTorque = kOverSpeedBrake;
            }
        }
        Steering(w);
    }
    EngineSound();
}

void VehicleControl::Wheel(WheelComponent& w, int index, float dt, float& rpmSum, int& driven) {
    WheelCollider* col = w.collider.get();
    if (!col) return;
    const VehicleStatus mode = status();
    const bool rear = IsRear(index);
    if (w.drive) {
        // An idling wheel reports a made-up rpm in place of its own. Neutral still uses gears[0],
        // so full accel in neutral draws motorRPM toward 500 * 10 = 5000.
        const bool idling = NeutralGear || (brake && (currentGear == 0 || currentGear == 1));
        rpmSum += idling ? accel * carSetting.idleRPM : col->rpm();
        ++driven;
    }

    const bool braking = brake || accel < 0.0f;
    // Negative accel brakes all four wheels; the hand brake alone locks just the rear pair.
    if (braking && (accel < 0.0f || (brake && rear))) {
        if (brake && accel > 0.0f)
            slip = math::Lerp(slip, 5.0f, accel * 0.01f);
        else
            slip = math::Lerp(slip, 1.0f, speed > 1.0f ? 0.002f : 0.02f);
        wantedRPM = 0.0f;
        col->brakeTorque = kBrakeHold;
        w.rotation = w_rotate;
    } else {
        col->brakeTorque = accel == 0.0f || NeutralGear ? 1000.0f : 0.0f;
        // Slip divides grip, so a low target holds the car: near standstill 0.01 heads for 2 /
        // 0.01 = 200, while 1.5 at normal speed gives about 1.3.
        const float target = speed < 1.0f ? 0.01f : (speed > 100.0f ? std::abs(steer) + 1.0f : 1.5f);
        slip = math::Lerp(slip, target, 0.02f);
        w_rotate = w.rotation;
    }

    // Grip: loose tyres (slip) and knocks (slip2) take it away; the sideways peak climbs with speed.
    const float grip = carSetting.stiffness / std::max(1e-3f, slip + slip2);
    col->forwardFriction = {2.0f, col->forwardFriction.extremumValue, 20.0f, 5000.0f, grip};
    WheelFrictionCurve side = col->sidewaysFriction;
    side.stiffness = grip;
    side.extremumSlip = std::abs(steer) + 0.3f;
    // Fed by its own last value, so it climbs above 50 km/h and falls back below it. At 100 km/h a
    // peak of 1 becomes 2 and then 3, the cap.
    side.extremumValue = std::clamp(side.extremumValue * speed / 50.0f, 1.0f, 3.0f);
    col->sidewaysFriction = side;

    Nitro(dt);

    // The visible wheel rolls with the collider and shows its steering.
    w.rotation = std::fmod(w.rotation + dt * col->rpm() * 360.0f / 60.0f, 360.0f);
    // fmod keeps the sign, so a wheel rolling backwards can give -30, shown as 330.
    if (w.rotation < 0.0f) w.rotation += 360.0f;
    w.rotation2 = math::Lerp(w.rotation2, col->steerAngle, 0.1f);
    if (Transform* shown = w.wheel.get()) {
        shown->setRotation(transform().rotation() * math::Euler(w.rotation, w.rotation2, 0.0f));
        Vector3 hub;
        Quaternion unused;
        col->GetWorldPose(hub, unused);
        // With no ground under it, or parked and off, the wheel is drawn at the full drop of its
        // suspension.
        if (!col->isGrounded() || mode == VehicleStatus::EmptyOff)
            hub = col->transform().position() - transform().up() * carWheels.setting.Distance;
        shown->setPosition(hub);
    }

    if (col->isGrounded() && mode != VehicleStatus::EmptyOff) {
        GroundContact(w, index, dt);
    } else if (Rigidbody* body = myRigidbody.get(); body && !col->isGrounded()) {
        // Pressed back onto the road when a wheel leaves it. A parked car standing on its
        // wheels is not pressed: the springs would bottom out under it.
        body->AddForce(-transform().up() * kAirborneDownforce);
    }
    // Has to come after the brake choice above, which would leave a car with no accel just 1000
    // N·m.
    if (mode == VehicleStatus::EmptyOff || mode == VehicleStatus::EmptyOn) col->brakeTorque = kBrakeHold;
}

void VehicleControl::Nitro(float dt) {
    // Runs once per wheel, so the reserve drains and fills four times a step.
    AudioSource* sound = carSounds.nitro.get();
    // With four wheels calling, a full reserve burns at 40 a second and lasts 2.5 s, then refills
    // at 20 a second. Once it is empty, shifmotor blocks the nitro until the reserve is back above
    // 20, about a second later.
    if (shift && currentGear > 1 && speed > 50.0f && shifmotor && std::abs(steer) < 0.2f) {
        if (powerShift == 0.0f) shifmotor = false;
        powerShift = math::MoveTowards(powerShift, 0.0f, dt * 10.0f);
        if (sound) {
            sound->volume = math::Lerp(sound->volume, 1.0f, dt * 10.0f);
            if (!sound->isPlaying()) sound->Play();
        }
        curTorque = powerShift > 0.0f ? carSetting.shiftPower : carSetting.carPower;
    } else {
        if (powerShift > 20.0f) shifmotor = true;
        if (sound) {
            sound->volume = math::MoveTowards(sound->volume, 0.0f, dt * 2.0f);
            if (sound->volume == 0.0f && sound->isPlaying()) sound->Stop();
        }
        powerShift = math::MoveTowards(powerShift, 100.0f, dt * 5.0f);
        curTorque = carSetting.carPower;
    }
}

void VehicleControl::GroundContact(WheelComponent& w, int index, float dt) {
    WheelCollider* col = w.collider.get();
    WheelHit hit;
    col->GetGroundHit(hit);
    AudioSource* effect = nullptr;
    auto& slot = carParticles.wheelParticle[static_cast<std::size_t>(index)];
    // The sound source is made on a wheel's first contact and reused. Without brakeParticlePerfab
    // there is none, and the method ends early with no tyre sounds.
    if (carParticles.brakeParticlePerfab && !slot) {
        GameObject& made = GameObject::Create("WheelParticle", &transform());
        made.transform().setPosition(col->transform().position());
        auto& source = made.AddComponent<AudioSource>();
        source.playOnAwake = false;
        source.loop = true;
        source.volume = 0.2f;
        source.maxDistance = 50.0f;
        source.spatialBlend = 1.0f;
        source.dopplerLevel = 5.0f;
        slot = made;
    }
    if (GameObject* made = slot.get()) effect = made->GetComponent<AudioSource>();
    if (!effect) return;
    const float sideways = std::abs(hit.sidewaysSlip);
    bool grounded = false;
    // There is no early exit, so if several entries share the tag, the last one decides grounded.
    for (const HitGround& ground : carSetting.hitGround) {
        if (!hit.collider || !hit.collider->CompareTag(ground.tag)) continue;
        grounded = ground.grounded;
        if ((brake || sideways > 0.5f) && speed > 1.0f) {
            effect->clip = ground.brakeSound;
        } else if (effect->clip != ground.groundSound && !effect->isPlaying()) {
            effect->clip = ground.groundSound;
        }
    }
    const auto playAt = [effect](float volume) {
        effect->volume = volume;
        if (!effect->isPlaying() && effect->clip) effect->Play();
    };
    if (grounded && speed > 5.0f && !brake)
        playAt(0.2f);
    else if ((brake || sideways > 0.6f) && speed > 1.0f && (accel < 0.0f || IsRear(index)))
        playAt(0.3f);
    else
        effect->volume = math::Lerp(effect->volume, 0.0f, dt * 10.0f);
}

void VehicleControl::Steering(WheelComponent& w) {
    WheelCollider* col = w.collider.get();
    // While braking or just after a knock, the wheels creep 2 % of the way per step instead of
    // following steer directly.
    if (brake || slip2 > 2.0f) {
        col->steerAngle = math::Lerp(col->steerAngle, steer * w.maxSteer, 0.02f);
        return;
    }
    // Ends up between 1 and 1.1, reaching 1.1 at 27.5 km/h with the default 25 degrees. Full steer
    // then gives 22.7, cut to 18 for the player, or 11 above 70 km/h. maxSteerAngle must be at
    // least 1, or the inner clamp has its bounds reversed.
    const float soften = std::clamp(std::clamp(speed / carSetting.maxSteerAngle, 1.0f, carSetting.maxSteerAngle), 1.0f, 1.1f);
    float angle = steer * w.maxSteer / soften;
    const float most = status() == VehicleStatus::AI ? 30.0f : (speed > 70.0f ? 11.0f : 18.0f);
    col->steerAngle = std::clamp(angle, -most, most);
}

void VehicleControl::EngineSound() {
    AudioSource* engine = carSounds.IdleEngine.get();
    if (!engine || status() == VehicleStatus::EmptyOff) return;
    const float span = std::max(1.0f, carSetting.shiftUpRPM - carSetting.idleRPM);
    // With the default settings 500 rpm plays at 0.6 and 2500 at 1.1. The floor of 1 on span
    // avoids dividing by zero when both rpm settings are equal.
    engine->pitch = std::clamp(0.6f + (motorRPM - carSetting.idleRPM) / span * 0.5f, 0.0f, 10.0f);
    engine->volume = math::MoveTowards(engine->volume, std::abs(accel) + 0.5f, 0.01f);
    if (!engine->isPlaying()) engine->Play();
}

void VehicleControl::IntoWater() {
    // Only the car the player drives takes the world down with it.
    if (status() == VehicleStatus::Player) SceneManager::LoadScene(SceneManager::GetActiveScene().buildIndex());
}

void VehicleControl::OnTriggerEnter(Collider& other) {
    if (other.CompareTag(kWaterTag)) IntoWater();
}

void VehicleControl::OnCollisionEnter(const Collision& collision) {
    if (AudioSource* crash = carSounds.crash.get(); crash && !crash->isPlaying()) {
        crash->volume = std::clamp(glm::length(collision.relativeVelocity) / 10.0f, 0.1f, 1.0f);
        crash->Play();
    }
    if (collision.collider && collision.collider->CompareTag(kWaterTag)) {
        IntoWater();
        return;
    }
    Rigidbody* body = myRigidbody.get();
    if (!collision.rigidbody || !body) return;
    if (auto* other = collision.rigidbody->GetComponent<VehicleControl>()) {
        // The knock loosens the other car's tyres, not this one's. It fades by 0.1 a step, so a
        // hit at 10 m/s or more weakens grip for 100 steps and slows steering for the first 80.
        other->slip2 = std::clamp(glm::length(collision.relativeVelocity), 0.0f, 10.0f);
        const Vector3 w = body->angularVelocity();
        // Half the spin about y is kept, while x and z are halved and reversed, which works
        // against the car rolling over.
        body->setAngularVelocity({-0.5f * w.x, 0.5f * w.y, -0.5f * w.z});
        Vector3 v = body->velocity();
        v.y *= 0.5f;
        body->setVelocity(v);
    }
}

}  // namespace cabbie::openworld
