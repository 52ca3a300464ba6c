#include "content/autopilot/AutopilotDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace cabbie {
namespace {

constexpr float kKmh = 3.6f;  // km/h per m/s
constexpr int kSearchBehind = 3;   // samples searched behind the last match
constexpr int kSearchAhead = 40;    // samples searched ahead of it

}  // namespace

AutopilotDriver::AutopilotDriver(VehicleController& car, AutopilotTuning tuning) : car_(car), tuning_(tuning) {
    // The car's measures come from where its wheels sit on the body.
    const Transform& body = car.transform();
    float front = -1e9f, rear = 1e9f, side = 0.0f;
    for (const auto& w : car.wheels()) {
        if (!w.collider) continue;
        const Vector3 local = body.InverseTransformPoint(w.collider->transform().position());
        front = std::max(front, local.z);
        rear = std::min(rear, local.z);
        side = std::max(side, std::abs(local.x));
    }
    if (front > rear) {
        wheelBase_ = front - rear;
        noseAhead_ = front + 1.0f;  // the overhang ahead of the front axle
        tailBehind_ = -rear + 1.0f;
        halfWidth_ = side;
    }
}

void AutopilotDriver::Follow(DrivingLine line) {
    line_ = std::move(line);
    state_ = line_.empty() ? State::Idle : State::Driving;
    lost_ = false;
    stuckFor_ = reverseLeft_ = blockedFor_ = yieldLeft_ = 0.0f;
    gaveWayTo_ = nullptr;
    passSide_ = 0.0f;
    Locate(true);
}

void AutopilotDriver::Clear() {
    line_ = DrivingLine();
    volume_.reset();
    state_ = State::Idle;
    lost_ = false;
}

void AutopilotDriver::Locate(bool wide) {
    const VehicleController* car = car_.get();
    if (!car || line_.empty()) return;
    const int from = wide ? 0 : index_ - kSearchBehind;
    const int to = wide ? line_.size() : index_ + kSearchAhead;
    along_ = line_.Project(car->transform().position(), from, to, index_, gap_);
}

bool AutopilotDriver::InsideVolume() const {
    const VehicleController* car = car_.get();
    if (!volume_ || !car) return false;
    const Vector3 p = car->transform().position();
    // Any part of the car in the volume counts, as the level's trigger sees it.
    const Vector3 lo = volume_->min() - halfWidth_, hi = volume_->max() + halfWidth_;
    return p.x >= lo.x && p.x <= hi.x && p.z >= lo.z && p.z <= hi.z;
}

VehicleInputs AutopilotDriver::Read(float time) {
    const VehicleInputs own = Decide(time);
    // Recorded with the game's input, and taken from a replay in place of its own.
    const std::vector<float> v = Input::module().PassStepValues(
        "Autopilot", {own.throttle, own.brake, own.steer, own.handbrake});
    if (v.size() != 4) return own;
    return {v[0], v[1], v[2], v[3]};
}

VehicleInputs AutopilotDriver::Decide(float time) {
    const float dt = lastTime_ < 0.0f ? 0.0f : std::clamp(time - lastTime_, 0.0f, 0.1f);
    lastTime_ = time;
    VehicleController* car = car_.get();
    if (!car || hold_ || line_.empty()) {
        if (state_ != State::Arrived && (hold_ || line_.empty())) state_ = hold_ ? State::Holding : State::Idle;
        return Stand();
    }
    if (state_ == State::Holding) state_ = State::Driving;
    Locate(false);
    // Lost sideways, or on another level than the line: fallen off a deck's edge and driving
    // on beneath it, the line overhead looks near in plan.
    lost_ = gap_ > tuning_.offLineDistance ||
            std::abs(car->transform().position().y - line_.PointAt(along_).y) > tuning_.offLineHeight;
    const float speed = car->speed();
    const float steer = Steering(*car);

    if (state_ == State::Reversing) {
        reverseLeft_ -= dt;
        // At a standstill the brake pedal backs up; it stops short of anything behind, and
        // giving way it backs off no further than needed.
        const bool farEnough =
            backingFrom_ && math::Distance(car->transform().position(), *backingFrom_) >= tuning_.giveWayDistance;
        if (reverseLeft_ > 0.0f && !farEnough && RoomBehind(*car)) return {0.0f, 1.0f, -steer, 0.0f};
        // Having backed off, it lets the other car by before it drives up again.
        if (backingFrom_) yieldLeft_ = tuning_.giveWayHold;
        backingFrom_.reset();
        state_ = State::Driving;
        Locate(true);
    }

    if (yieldLeft_ > 0.0f) {
        yieldLeft_ -= dt;
        obstacle_ = ObstacleAhead(*car, nullptr, &obstacleBody_);
        const bool inTheWay = obstacle_ && *obstacle_ < tuning_.clearAhead;
        if (inTheWay && yieldLeft_ > 0.0f) {
            state_ = State::Blocked;
            return SpeedControl(speed, 0.0f, steer);
        }
        yieldLeft_ = 0.0f;
        // Still there, where it stood, after it was given the way: it is not going anywhere,
        // so the car goes round it, about a lane to the side, if there is room.
        const Rigidbody* gaveWayTo = gaveWayTo_.get();
        if (tuning_.passStanding && inTheWay && gaveWayTo && obstacleBody_ == gaveWayTo &&
            math::Distance(gaveWayTo->position(), gaveWayAt_) <= tuning_.standsStill) {
            const float ahead = *obstacle_ + noseAhead_;
            passSide_ = SideWithRoom(*car, ahead + tuning_.passBeyond);
            passTo_ = along_ + ahead + 2.0f * (noseAhead_ + tailBehind_) + tuning_.passBeyond;
            passTail_ = along_ + ahead;
        }
        if (passSide_ == 0.0f) gaveWayTo_ = nullptr;
    }
    // Past it, or it drives off after all (traffic that stood waiting for the car, and meets it
    // in the lane it pulled out into): from then on it is a body in the way like any other.
    const Rigidbody* passed = gaveWayTo_.get();
    const bool passedMoved = !passed || math::Distance(passed->position(), gaveWayAt_) > tuning_.standsStill;
    if (passSide_ != 0.0f && (!Passing() || passedMoved)) {
        passSide_ = 0.0f;
        gaveWayTo_ = nullptr;
    }

    if (state_ == State::Arrived || InsideVolume() || remaining() <= tuning_.stopTolerance) {
        if (std::abs(speed) < tuning_.standstill) {
            state_ = State::Arrived;
            return Stand();
        }
        return SpeedControl(speed, 0.0f, steer);
    }

    // Planned speed: the line's profile a little ahead of the car, so braking starts on time.
    float target = std::min(line_.SpeedAt(along_ + 2.0f), line_.SpeedAt(along_)) * tuning_.speedShare;
    target = std::max(target, std::min(tuning_.creepSpeed, car->maxspeed));
    pushLeft_ = std::max(0.0f, pushLeft_ - dt);
    if (pushLeft_ > 0.0f) target = std::min(target, 2.0f * tuning_.creepSpeed);  // gently through
    obstacle_ = ObstacleAhead(*car, &obstacleLight_, &obstacleBody_);
    state_ = State::Driving;
    if (obstacle_) {
        const float room = std::max(0.0f, *obstacle_ - tuning_.obstacleGap);
        const float safe = std::sqrt(2.0f * tuning_.speeds.deceleration * room) * kKmh;
        if (safe < target) target = room < 0.5f ? 0.0f : safe;
        if (target == 0.0f) state_ = State::Blocked;
    }
    target_ = target;

    // Stuck: asking to move, not moving, nothing in the way that the rays can see.
    if (state_ == State::Driving && std::abs(speed) < 1.0f && target > 1.0f)
        stuckFor_ += dt;
    else
        stuckFor_ = 0.0f;
    // A standoff: stopped close behind a body that stays put. Traffic yields to the taxi as
    // the taxi yields to traffic, so a car turning across the taxi's nose waits for it for
    // ever; backing off a little clears its way, as a player would.
    if (state_ == State::Blocked && std::abs(speed) < 1.0f && obstacle_ && *obstacle_ < tuning_.giveWayGap)
        blockedFor_ += dt;
    else
        blockedFor_ = 0.0f;
    // A cone knocked over into the lane never moves off: a driver nudges it aside.
    if (blockedFor_ >= tuning_.giveWayTime && obstacleLight_) {
        blockedFor_ = 0.0f;
        pushLeft_ = tuning_.pushTime;
        return SpeedControl(speed, tuning_.creepSpeed, steer);
    }
    if (blockedFor_ >= tuning_.giveWayTime) {
        blockedFor_ = 0.0f;
        gaveWayTo_ = obstacleBody_;
        if (obstacleBody_) gaveWayAt_ = obstacleBody_->position();
        // Boxed in by a car waiting behind (for this one, as traffic waits for a taxi), there
        // is no backing off: the car holds where it stands for as long instead, and goes round
        // the body ahead if that is still standing there after it.
        if (!RoomBehind(*car)) {
            yieldLeft_ = tuning_.giveWayHold;
            return SpeedControl(speed, 0.0f, steer);
        }
        backingFrom_ = car->transform().position();
        reverseLeft_ = tuning_.reverseTime;
        state_ = State::Reversing;
        return {0.0f, 1.0f, -steer, 0.0f};
    }
    if (stuckFor_ >= tuning_.stuckTime) {
        stuckFor_ = 0.0f;
        reverseLeft_ = tuning_.reverseTime;
        state_ = State::Reversing;
        return {0.0f, 1.0f, -steer, 0.0f};
    }
    return SpeedControl(speed, target, steer);
}

float AutopilotDriver::Steering(const VehicleController& car) const {
    const Transform& t = car.transform();
    const float v = std::abs(car.speed()) / kKmh;
    const float lookahead =
        PullingOut() ? tuning_.passLookahead
                     : std::clamp(tuning_.lookaheadMin + tuning_.lookaheadPerSpeed * v, tuning_.lookaheadMin,
                                  tuning_.lookaheadMax);
    // Pure pursuit from the rear axle: the arc through the goal point sets the wheel angle.
    const Vector3 rearAxle = t.position() - t.forward() * (wheelBase_ * 0.5f);
    const float s = along_ + lookahead;
    Vector3 goal = line_.PointAt(s);
    if (const float shift = PassShift(s); shift != 0.0f) {
        const Vector3 dir = line_.PointAt(s + 1.0f) - line_.PointAt(s - 1.0f);
        const float flat = std::max(std::hypot(dir.x, dir.z), 1e-3f);
        goal += Vector3(dir.z, 0.0f, -dir.x) * (shift / flat);  // the line's right-hand side
    }
    const Vector3 local = t.InverseTransformDirection(goal - rearAxle);
    const float distance = std::max(std::hypot(local.x, local.z), 1.0f);
    const float alpha = std::atan2(local.x, local.z);
    const float wheel = std::atan(2.0f * wheelBase_ * std::sin(alpha) / distance);  // rad, + to the right
    const VehicleBehaviour& b = car.behaviour();
    const float share = std::clamp(std::abs(car.speed()) / b.highSpeedSteerAngleAtSpeed, 0.0f, 1.0f);
    const float lock = b.steerAngle + (b.highSpeedSteerAngle - b.steerAngle) * share;  // degrees
    return std::clamp(glm::degrees(wheel) / std::max(lock, 1.0f), -1.0f, 1.0f);
}

namespace {

// The nearest body along the ray (not `own`) that nothing static stands in front of. The body
// rays pass by the city's static pieces cheaply; the whole-world ray, as far as that body,
// then tells whether a wall at a bend or a kerb hides it.
bool BodyInSight(Vector3 origin, Vector3 direction, float range, LayerMask layers, const Rigidbody* own,
                 RaycastHit& hit) {
    const PhysicsWorld& world = PhysicsWorld::Current();
    if (!world.RaycastBodies(origin, direction, hit, range, layers, own)) return false;
    RaycastHit first;
    return !world.Raycast(origin, direction, first, hit.distance * 0.9999f, layers, false, own) ||
           (first.rigidbody && first.rigidbody != own);
}

}  // namespace

// Full shift from where the pass starts, eased back onto the lane over its last stretch.
float AutopilotDriver::PassShift(float s) const {
    if (!Passing()) return 0.0f;
    const float back = std::clamp((passTo_ - s) / tuning_.passBeyond, 0.0f, 1.0f);
    return passSide_ * tuning_.passOffset * back;
}

float AutopilotDriver::SideWithRoom(const VehicleController& car, float ahead) const {
    const Transform& t = car.transform();
    const Rigidbody* own = car.rigidbody();
    const Vector3 centre = t.position() + t.up() * tuning_.rayHeight;
    const PhysicsWorld& world = PhysicsWorld::Current();
    // The other lane first, as a driver passes, then the kerb side. Room is open road out to
    // the lane beside and along it past the body; traffic there is braked for as ever.
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 out = t.right() * side;
        RaycastHit hit;
        const float reach = tuning_.passOffset + halfWidth_;
        if (world.Raycast(centre, out, hit, reach, tuning_.obstacleLayers, false, own) && !hit.rigidbody) continue;
        if (world.Raycast(centre + out * tuning_.passOffset, t.forward(), hit, ahead, tuning_.obstacleLayers, false, own) &&
            !hit.rigidbody)
            continue;
        return side;
    }
    return 0.0f;
}

std::optional<float> AutopilotDriver::ObstacleAhead(const VehicleController& car, bool* light, Rigidbody** body) const {
    const Transform& t = car.transform();
    const Rigidbody* own = car.rigidbody();
    const Vector3 forward = t.forward(), right = t.right();
    const Vector3 centre = t.position() + t.up() * tuning_.rayHeight;
    std::optional<float> nearest;
    if (light) *light = false;
    if (body) *body = nullptr;
    // The body being passed is beside the car, not in its way.
    const Rigidbody* passed = Passing() ? gaveWayTo_.get() : nullptr;
    // Three rays from the car's middle: straight on and along each side of the body.
    for (float side : {0.0f, -1.0f, 1.0f}) {
        RaycastHit hit;
        const Vector3 origin = centre + right * (side * halfWidth_);
        // The static city (kerbs, walls) is the route's business; only bodies that share the
        // road (cars, cones, people) are obstacles.
        if (!BodyInSight(origin, forward, noseAhead_ + tuning_.obstacleRange, tuning_.obstacleLayers, own, hit))
            continue;
        const bool pushable = !hit.rigidbody->isKinematic() && hit.rigidbody->mass() <= tuning_.pushableMass;
        if ((pushable && pushLeft_ > 0.0f) || hit.rigidbody == passed) continue;
        const float gap = std::max(0.0f, hit.distance - noseAhead_);
        if (!nearest || gap < *nearest) {
            nearest = gap;
            if (light) *light = pushable;
            if (body) *body = hit.rigidbody;
        }
    }
    return nearest;
}

// Nothing that moves stands right behind the tail (a car queued behind the taxi).
bool AutopilotDriver::RoomBehind(const VehicleController& car) const {
    const Transform& t = car.transform();
    const Rigidbody* own = car.rigidbody();
    const Vector3 centre = t.position() + t.up() * tuning_.rayHeight;
    for (float side : {0.0f, -1.0f, 1.0f}) {
        RaycastHit hit;
        if (BodyInSight(centre + t.right() * (side * halfWidth_), -t.forward(), tailBehind_ + tuning_.reverseRoom,
                        tuning_.obstacleLayers, own, hit))
            return false;
    }
    return true;
}

VehicleInputs AutopilotDriver::SpeedControl(float speed, float target, float steer) const {
    VehicleInputs in;
    in.steer = steer;
    const float error = target - speed;
    if (target <= 0.0f && std::abs(speed) < tuning_.standstill) return {0.0f, 0.0f, steer, 1.0f};
    if (error > 0.0f) {
        // A little throttle holds a speed against drag; the gain closes the gap.
        in.throttle = std::clamp(tuning_.throttleGain * error + target / std::max(car_->maxspeed, 1.0f) * 0.3f, 0.0f, 1.0f);
    } else if (-error > tuning_.coastBand) {
        // The brake pedal at a standstill selects reverse, so it is never pressed that slow.
        if (std::abs(speed) < tuning_.standstill)
            in.handbrake = 1.0f;
        else
            in.brake = std::clamp(tuning_.brakeGain * (-error), 0.0f, 1.0f);
    }
    return in;
}

}  // namespace cabbie
