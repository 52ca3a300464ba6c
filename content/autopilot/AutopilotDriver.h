#pragma once
// Drives a car along a line like a steady player: pure-pursuit steering towards a point ahead
// on the line, a target speed from the lane limits slowed for curves and for the end, a stop
// inside the target volume, slowing and stopping for a body ahead on its lane, and reversing
// out when the car has been stuck for a few seconds or has stood nose to nose with a body
// that does not move off (a traffic car waiting for the taxi to clear its turn), and, where its
// tuning allows, going round a body still standing there after that. Everything it does follows from the
// car's state at each fixed step, so the same start gives the same drive.
#include <optional>

#include "content/autopilot/DrivingLine.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Bounds.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/VehicleInput.h"

namespace cabbie {

struct AutopilotTuning {
    SpeedPlan speeds;
    float speedShare = 0.9f;          // of the lane limit held on a straight
    float lookaheadMin = 5.0f;        // m, pursuit point at a standstill
    float lookaheadPerSpeed = 0.45f;  // m of extra lookahead per m/s
    float lookaheadMax = 20.0f;       // m
    float throttleGain = 0.08f;       // throttle per km/h below the target speed
    float brakeGain = 0.06f;          // brake per km/h above the target speed
    float coastBand = 2.0f;           // km/h above the target before the brake is used
    float creepSpeed = 7.0f;          // km/h, the slowest approach before the final stop
    float stopTolerance = 0.8f;       // m short of the end counted as there
    float standstill = 2.5f;          // km/h, below this a stopped car holds on the handbrake
    float obstacleRange = 40.0f;      // m of forward rays
    float obstacleGap = 4.0f;         // m kept to a body ahead when stopped
    float rayHeight = 0.7f;           // m above the car's origin
    LayerMask obstacleLayers = kAllLayers;  // layers of the traffic and other cars
    float stuckTime = 3.0f;           // s of wanting to move without moving
    float reverseTime = 2.5f;         // s of backing out
    float giveWayTime = 8.0f;         // s stopped close behind a body before backing off
    float giveWayGap = 4.5f;          // m from the nose: that close counts as a standoff
    float reverseRoom = 3.0f;         // m kept clear behind the tail when backing
    float giveWayDistance = 3.0f;     // m backed off to clear a waiting car's way
    float giveWayHold = 5.0f;         // s then held still for it to pass, unless the way clears
    // Going round a body that still stands where it stood after it was given the way. The
    // rival does; the player's autopilot waits as a careful player does.
    bool passStanding = false;
    float standsStill = 1.0f;         // m a body may have moved over a give-way and still count as standing
    float passOffset = 3.2f;          // m sideways, about a lane, to pass a body that stands for good
    float passBeyond = 8.0f;          // m past the standing body before the car is back on its lane
    float passLookahead = 2.5f;       // m, pursuit point while pulling out round the body's tail
    float clearAhead = 15.0f;         // m ahead with no body: the way is clear
    float pushableMass = 50.0f;       // kg: a cone or sign lying in the lane may be nudged aside
    float pushTime = 4.0f;            // s of driving on through such light bodies
    float offLineDistance = 12.0f;    // m from the line before it counts as lost
    float offLineHeight = 1.5f;       // m above or below it: off a bridge deck, or under one
};

class AutopilotDriver final : public VehicleInputSource {
public:
    enum class State { Idle, Driving, Blocked, Reversing, Arrived, Holding };

    explicit AutopilotDriver(VehicleController& car, AutopilotTuning tuning = {});

    void Follow(DrivingLine line);
    // Stop once the car's origin is inside `volume` (an axis-aligned box), even short of the end.
    void SetTargetVolume(std::optional<Bounds> volume) { volume_ = volume; }
    // Held: stands still on the handbrake, keeping the line for when it is released.
    void SetHold(bool hold) { hold_ = hold; }
    void Clear();

    VehicleInputs Read(float time) override;

    State state() const { return state_; }
    bool arrived() const { return state_ == State::Arrived; }
    // The car has strayed from the line (pushed or spun); the owner should plan again.
    bool lost() const { return lost_; }
    const DrivingLine& line() const { return line_; }
    const VehicleController& car() const { return *car_; }
    float distanceAlong() const { return along_; }  // m
    float remaining() const { return std::max(0.0f, line_.length() - along_); }  // m
    float lineGap() const { return gap_; }          // m sideways from the line
    float targetSpeed() const { return target_; }   // km/h
    std::optional<float> obstacleDistance() const { return obstacle_; }  // m from the nose

private:
    VehicleInputs Decide(float time);
    void Locate(bool wide);
    float Steering(const VehicleController& car) const;
    // Metres from the nose to the nearest body ahead; `light` tells whether it is one the taxi
    // may push aside. Light bodies are not obstacles while the taxi is pushing through.
    std::optional<float> ObstacleAhead(const VehicleController& car, bool* light = nullptr,
                                       Rigidbody** body = nullptr) const;
    // Sideways shift (m, + to the right) of the line at `s` while passing a standing body.
    float PassShift(float s) const;
    // The side, -1 left or +1 right, with room for a lane beside the car; 0 when neither has.
    float SideWithRoom(const VehicleController& car, float ahead) const;
    bool Passing() const { return passSide_ != 0.0f && along_ < passTo_; }
    // Pulling out round the tail of the body being passed, close by: it steers out sharply.
    bool PullingOut() const { return Passing() && along_ < passTail_; }
    bool RoomBehind(const VehicleController& car) const;
    VehicleInputs SpeedControl(float speed, float target, float steer) const;
    VehicleInputs Stand() const { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    bool InsideVolume() const;

    Ref<VehicleController> car_;
    AutopilotTuning tuning_;
    DrivingLine line_;
    std::optional<Bounds> volume_;
    float wheelBase_ = 2.6f;   // m, measured from the wheels
    float noseAhead_ = 2.2f;   // m from the origin to the front bumper
    float halfWidth_ = 0.8f;   // m
    State state_ = State::Idle;
    bool hold_ = false;
    bool lost_ = false;
    int index_ = 0;            // sample of the line nearest the car
    float along_ = 0.0f, gap_ = 0.0f, target_ = 0.0f;
    std::optional<float> obstacle_;
    float lastTime_ = -1.0f;
    float stuckFor_ = 0.0f, reverseLeft_ = 0.0f, blockedFor_ = 0.0f;
    float tailBehind_ = 2.2f;  // m from the origin to the rear bumper
    std::optional<Vector3> backingFrom_;  // where a give-way reverse started
    float yieldLeft_ = 0.0f;              // s still held after backing off
    float pushLeft_ = 0.0f;               // s still driving through light bodies
    bool obstacleLight_ = false;          // the nearest body ahead is light
    Rigidbody* obstacleBody_ = nullptr;   // the nearest body ahead, this step's
    // The body last given way to and where it stood: one still there after the hold stands for
    // good (a parked or abandoned car, a taxi waiting at its start) and is passed.
    Ref<Rigidbody> gaveWayTo_;
    Vector3 gaveWayAt_{0.0f};
    float passSide_ = 0.0f;               // -1 left, +1 right while passing, 0 otherwise
    float passTo_ = 0.0f;                 // m along the line where the pass ends
    float passTail_ = 0.0f;               // m along the line, the car's origin level with the body's tail
};

}  // namespace cabbie
