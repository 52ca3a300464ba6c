#include "packages/traffic/TrafficManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "packages/traffic/SortedIndex.h"

namespace cabbie::traffic {

namespace {

constexpr float kNoGap = std::numeric_limits<float>::infinity();
constexpr float kRayHeight = 0.7f;       // m above the road: bumper and bonnet height
constexpr float kStoppedSpeed = 0.2f;    // m/s, counted as standing
constexpr float kLookupInterval = 1.0f;  // s between searches for the player
constexpr float kPlayerRadius = 4.0f;    // m round the player's or a watched car's origin that it may fill
constexpr float kHeadingSpan = 2.0f;     // m either side of the car its heading is taken over
constexpr float kClaimMargin = 8.0f;     // m before its stopping distance a car claims a junction move
constexpr float kClearance = 2.2f;       // m between junction moves that cars can pass on together
constexpr float kStopLine = 0.5f;        // m between a waiting car's front and its lane's end
constexpr float kRingRefresh = 10.0f;    // m the player moves before the spawn ring is redrawn

constexpr float kLongestCar = 12.0f;    // m, more than any traffic car's length
constexpr float kStepMargin = 1.0f;     // m a car may move, or turn its corners, before it is looked for again
constexpr float kCell = 32.0f;           // m, side of the grid cells cars are sorted into

std::uint64_t LegKey(roads::WaypointId from, roads::WaypointId to) { return PairKey(from, to); }

int CellOf(float coordinate) { return static_cast<int>(std::floor(coordinate / kCell)); }

std::uint64_t CellKey(int cx, int cz) { return PairKey(cx, cz); }

float FlatDistance(Vector3 a, Vector3 b) { return glm::length(Vector2{a.x - b.x, a.z - b.z}); }

Vector3 FlatUnit(Vector3 v) {
    const float n = glm::length(Vector2{v.x, v.z});
    return n > 1e-4f ? Vector3{v.x / n, 0.0f, v.z / n} : math::kForward;
}

}  // namespace

void TrafficManager::Configure(std::shared_ptr<roads::RoadGraph> graph, TrafficCarFactory factory,
                               TrafficSettings settings) {
    graph_ = std::move(graph);
    factory_ = std::move(factory);
    settings_ = settings;
}

void TrafficManager::Awake() {
    gameObject().setName("TrafficManager");
    gameObject().setTag("TrafficManager");
}

void TrafficManager::Start() { BuildPool(); }

void TrafficManager::BuildPool() {
    const int kinds = std::max(factory_.kinds, 1);
    // One holder per model kind, at the origin, so the level can adopt them as they are.
    for (int k = 0; k < kinds; ++k) {
        GameObject& holder = GameObject::Create("TrafficHolder " + std::to_string(k));
        holder.setTag("TrafficHolder");
        holders_.emplace_back(holder);
    }
    const int count = std::max(settings_.TargetCount(), 0);
    slots_.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int kind = i % kinds;
        GameObject& car = GameObject::Create("Traffic " + std::to_string(i),
                                             &holders_[kind]->transform());
        car.setTag("Traffic");
        car.setLayer(settings_.trafficLayer);
        Slot& slot = slots_[i];
        if (factory_.build) slot.measures = factory_.build(car, kind);
        car.SetActive(false);
        auto& box = car.AddComponent<BoxCollider>(
            Vector3{slot.measures.width, slot.measures.height, slot.measures.length},
            Vector3{0.0f, 0.5f * slot.measures.height, 0.0f});
        box.setFriction(0.5f);
        auto& body = car.AddComponent<Rigidbody>();
        body.setMass(settings_.carMass);
        body.setIsKinematic(true);
        body.setInterpolate(true);
        auto& info = car.AddComponent<TrafficCar>();
        info.poolIndex = i;
        info.kind = kind;
        info.manager_ = Ref<TrafficManager>(*this);
        slot.object = Ref<GameObject>(car);
        slot.body = Ref<Rigidbody>(body);
        slot.car = Ref<TrafficCar>(info);
    }
}

int TrafficManager::drivingCount() const {
    return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) {
        return s.car && s.car->state() == TrafficCarState::Driving;
    }));
}

int TrafficManager::looseCount() const {
    return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) {
        return s.car && s.car->state() == TrafficCarState::Loose;
    }));
}

TrafficCar* TrafficManager::Car(int poolIndex) const {
    if (poolIndex < 0 || poolIndex >= poolCapacity()) return nullptr;
    return slots_[poolIndex].car.get();
}

const LanePath* TrafficManager::Path(int poolIndex) const {
    const TrafficCar* car = Car(poolIndex);
    if (!car || car->state() != TrafficCarState::Driving) return nullptr;
    return &slots_[poolIndex].path;
}

float TrafficManager::Speed(int poolIndex) const {
    return Path(poolIndex) ? slots_[poolIndex].speed : 0.0f;
}

bool TrafficManager::LocateEye(Eye& eye) {
    if (!player_) {
        lookupCooldown_ -= Time::fixedDeltaTime();
        if (lookupCooldown_ > 0.0f) return false;
        lookupCooldown_ = kLookupInterval;
        GameObject* found = GameObject::FindWithTag("Player");
        if (!found) return false;
        player_ = Ref<Transform>(found->transform());
    }
    const Transform& viewer = viewer_ ? *viewer_ : *player_;
    eye.player = player_->position();
    eye.viewer = viewer.position();
    eye.viewerForward = FlatUnit(viewer.forward());
    return true;
}

bool TrafficManager::InCloseView(const Eye& eye, Vector3 point) const {
    const Vector3 to{point.x - eye.viewer.x, 0.0f, point.z - eye.viewer.z};
    const float d = glm::length(to);
    if (d >= settings_.closeViewDistance) return false;
    if (d < 1e-3f) return true;
    const float cosine = glm::dot(to / d, eye.viewerForward);
    return cosine >= std::cos(glm::radians(settings_.closeViewHalfAngle));
}

void TrafficManager::FixedUpdate() {
    if (!graph_ || slots_.empty()) return;
    Eye eye;
    if (!LocateEye(eye)) return;
    playerAt_ = eye.player;
    const float dt = Time::fixedDeltaTime();
    for (int i = 0; i < poolCapacity(); ++i) {
        Slot& s = slots_[i];
        if (!s.car || !s.object) continue;
        const TrafficCarState state = s.car->state();
        if (state == TrafficCarState::Pooled) continue;
        const Vector3 at = s.object->transform().position();
        const float distance = FlatDistance(at, eye.player);
        const bool far = distance > settings_.despawnDistance;
        const bool hidden = !InCloseView(eye, at);
        s.nearPlayer = distance <= settings_.fullRateDistance || !hidden;
        if (state == TrafficCarState::Loose) {
            s.looseSeconds += dt;
            if (far || (s.looseSeconds >= settings_.looseSeconds && hidden) ||
                s.looseSeconds >= std::max(settings_.jamSeconds, settings_.looseSeconds))
                Recycle(i);
        } else if (far || (s.stoppedSeconds >= settings_.stuckSeconds && hidden) ||
                   s.stoppedSeconds >= std::max(settings_.jamSeconds, settings_.stuckSeconds)) {
            Recycle(i);
        }
    }
    SpawnAround(eye);
    IndexCars();
    for (int i = 0; i < poolCapacity(); ++i)
        if (slots_[i].car && slots_[i].car->state() == TrafficCarState::Driving) Drive(i, dt);
}

void TrafficManager::ReturnToPool(int poolIndex) {
    if (Car(poolIndex)) Recycle(poolIndex);
}

void TrafficManager::Recycle(int slot) {
    Slot& s = slots_[slot];
    s.car->state_ = TrafficCarState::Pooled;
    s.claim.reset();
    s.speed = 0.0f;
    s.stoppedSeconds = s.looseSeconds = 0.0f;
    if (s.body) {
        s.body->setVelocity(Vector3(0.0f));
        s.body->setAngularVelocity(Vector3(0.0f));
        s.body->setIsKinematic(true);
    }
    s.object->SetActive(false);
}

void TrafficManager::SpawnAround(const Eye& eye) {
    int placed = 0;
    for (int i = 0; i < poolCapacity() && placed < settings_.spawnsPerStep; ++i) {
        Slot& s = slots_[i];
        if (!s.car || s.car->state() != TrafficCarState::Pooled) continue;
        if (!TrySpawn(i, eye)) return;  // the ring is full or has no free lane now
        ++placed;
    }
}

bool TrafficManager::TrySpawn(int slot, const Eye& eye) {
    RandomGenerator& random = Engine::Current().GetRandom();
    const roads::RoadGraph& graph = *graph_;
    RefreshRing(eye);
    if (ring_.empty()) return false;
    for (int attempt = 0; attempt < settings_.spawnTries; ++attempt) {
        const roads::WaypointId from =
            ring_[random.RangeInclusive(0, static_cast<int>(ring_.size()) - 1)];
        if (!graph.IsEnabled(from)) continue;
        const Vector3 at = graph.waypoint(from).position;
        const float d = FlatDistance(at, eye.player);
        if (d < settings_.spawnMinDistance || d > settings_.spawnMaxDistance) continue;
        if (InCloseView(eye, at)) continue;
        std::vector<roads::WaypointId> next;
        for (roads::WaypointId n : graph.successors(from))
            if (graph.IsEnabled(n)) next.push_back(n);
        if (next.empty()) continue;
        const bool crowded = std::any_of(slots_.begin(), slots_.end(), [&](const Slot& other) {
            return other.car && other.car->state() != TrafficCarState::Pooled &&
                   math::Distance(other.object->transform().position(), at) <
                       settings_.spawnClearance;
        });
        if (crowded) continue;
        if (BodyNear(at)) continue;  // the taxi or something loose stands there
        Slot& s = slots_[slot];
        const roads::WaypointId to = next[next.size() == 1 ? 0 : random.RangeInclusive(
                                              0, static_cast<int>(next.size()) - 1)];
        s.path.Start(graph, from, to, settings_.turnSpeed, settings_.uTurnSpeed);
        s.path.Extend(graph, settings_.lookAhead, random);
        s.speed = s.path.current().speedCap;
        s.stoppedSeconds = s.looseSeconds = 0.0f;
        s.blocked = false;
        s.claim.reset();
        s.nearPlayer = d <= settings_.fullRateDistance;  // it never appears in the close view
        s.decideIn = 0;
        const Vector3 heading = s.path.Heading(kHeadingSpan);
        s.heading = FlatUnit(heading);
        s.object->transform().SetPositionAndRotation(s.path.Position(), math::LookRotation(heading));
        s.object->SetActive(true);
        s.car->state_ = TrafficCarState::Driving;
        return true;
    }
    return false;
}

bool TrafficManager::BodyNear(Vector3 at) const {
    std::array<Collider*, 32> found{};
    const int n = Physics::OverlapSphere(at + Vector3{0.0f, kRayHeight + 0.3f, 0.0f},
                                         0.5f * settings_.spawnClearance, found,
                                         settings_.obstacleMask);
    // Static scenery beside the road does not count, only bodies.
    return std::any_of(found.begin(), found.begin() + std::min<int>(n, found.size()),
                       [](Collider* c) { return c && !c->isTrigger() && c->attachedRigidbody(); });
}

void TrafficManager::RefreshRing(const Eye& eye) {
    if (ringValid_ && FlatDistance(eye.player, ringCentre_) < kRingRefresh &&
        ringChanges_ == graph_->changeCount())
        return;
    ringValid_ = true;
    ringCentre_ = eye.player;
    ringChanges_ = graph_->changeCount();
    ring_.clear();
    // A little wider than the ring, so the player's drift until the next refresh stays inside.
    const float inner = settings_.spawnMinDistance - kRingRefresh;
    const float outer = settings_.spawnMaxDistance + kRingRefresh;
    for (roads::WaypointId id = 0; id < graph_->size(); ++id) {
        const float d = FlatDistance(graph_->waypoint(id).position, eye.player);
        if (d >= inner && d <= outer && graph_->IsEnabled(id)) ring_.push_back(id);
    }
}

void TrafficManager::IndexCars() {
    legIndex_.clear();
    targetIndex_.clear();
    bodies_.clear();
    bodyCells_.clear();
    for (int i = 0; i < poolCapacity(); ++i) {
        const Slot& s = slots_[i];
        if (!s.car || s.car->state() == TrafficCarState::Pooled) continue;
        // Cars move up to a step's travel after this; the margin covers it.
        const float radius =
            0.5f * glm::length(Vector2{s.measures.length, s.measures.width}) + 1.0f;
        const Vector3 at = s.object->transform().position();
        bodyCells_.emplace_back(CellKey(CellOf(at.x), CellOf(at.z)),
                                static_cast<int>(bodies_.size()));
        // A knocked car may lie on its side or roof: its whole round counts.
        const bool upright = s.car->state() == TrafficCarState::Driving;
        bodies_.push_back({i, at, s.heading, upright ? 0.5f * s.measures.length : radius,
                           upright ? 0.5f * s.measures.width : radius, radius});
        maxBodyRadius_ = std::max(maxBodyRadius_, radius);
        if (s.car->state() != TrafficCarState::Driving || s.path.empty()) continue;
        const LaneLeg& leg = s.path.current();
        legIndex_.emplace_back(LegKey(leg.from, leg.to), i);
        if (leg.crossesJunction) targetIndex_.emplace_back(leg.to, i);
    }
    std::sort(legIndex_.begin(), legIndex_.end());
    std::sort(targetIndex_.begin(), targetIndex_.end());
    std::sort(bodyCells_.begin(), bodyCells_.end());
}

bool TrafficManager::ClaimTaken(int slot, const LaneLeg& move) const {
    const Vector3 mid = move.points[move.points.size() / 2];
    for (int i = 0; i < poolCapacity(); ++i) {
        const Slot& o = slots_[i];
        if (i == slot || !o.claim || o.claim->from == move.from) continue;  // same lane: following
        if (math::Distance(o.claim->points[o.claim->points.size() / 2], mid) >
            o.claim->length + move.length)
            continue;  // too far apart to touch
        if (LegsConflict(*o.claim, move, kClearance)) return true;
    }
    return false;
}

float TrafficManager::JunctionStop(int slot) {
    Slot& me = slots_[slot];
    float start = -me.path.progress();
    bool first = true;
    for (const LaneLeg& leg : me.path.legs()) {
        if (start > settings_.lookAhead) break;
        if (leg.crossesJunction) {
            const bool mine = me.claim && me.claim->from == leg.from && me.claim->to == leg.to;
            if (first) {
                // Already in the junction: it drives on whatever came after.
                if (!mine) me.claim = leg;
                return kNoGap;
            }
            if (mine) return kNoGap;
            me.claim.reset();
            if (ClaimTaken(slot, leg) || PlayerHoldsMove(leg)) return start;
            const float commit = me.speed * me.speed / (2.0f * settings_.comfortBrake) + kClaimMargin;
            if (start <= commit) me.claim = leg;
            return kNoGap;
        }
        first = false;
        start += leg.length;
    }
    me.claim.reset();
    return kNoGap;
}

// The player's taxi gives way to nothing it does not see, so traffic gives way to it: a taxi in
// the junction of a move, or driving into it from another side, holds the move as a car's
// claim would. A taxi behind the car's stop line is following it (or beside it) instead.
bool TrafficManager::PlayerHoldsMove(const LaneLeg& move) const {
    if (!playerAt_ || move.points.empty()) return false;
    const roads::Waypoint& from = graph_->waypoint(move.from);
    const Vector3 ahead = *playerAt_ - from.position;
    if (ahead.x * from.direction.x + ahead.z * from.direction.z <= 0.0f) return false;
    Vector3 centre = move.points[move.points.size() / 2];
    float radius = 0.5f * move.length;
    const auto junctions = graph_->junctions();
    if (from.junction >= 0 && from.junction < static_cast<int>(junctions.size())) {
        centre = junctions[static_cast<std::size_t>(from.junction)].centre;
        radius = std::max(radius, junctions[static_cast<std::size_t>(from.junction)].radius);
    }
    return FlatDistance(*playerAt_, centre) <= radius + settings_.playerJunctionReach;
}

float TrafficManager::StopSpeed(float gap) const {
    const float room = gap - decisionLead_ - settings_.minGap;
    if (room <= 0.0f) return 0.0f;
    return std::min(std::sqrt(2.0f * settings_.comfortBrake * room), room / settings_.timeGap);
}

float TrafficManager::LeaderGap(int slot, std::vector<int>& leaders) const {
    const Slot& me = slots_[slot];
    float best = kNoGap;
    // A car ahead farther than this leaves the speed at the lane's limit: no need to look.
    const float cap = me.path.current().speedCap;
    const float followReach = settings_.minGap + decisionLead_ + kLongestCar +
                              std::max(cap * cap / (2.0f * settings_.comfortBrake), cap * settings_.timeGap);
    float start = -me.path.progress();  // distance from me to the start of each planned leg
    for (const LaneLeg& leg : me.path.legs()) {
        if (start > settings_.lookAhead) break;
        if (start <= followReach) {
            for (int other : Matching(legIndex_, LegKey(leg.from, leg.to))) {
                if (other == slot) continue;
                const Slot& o = slots_[other];
                const float centres = start + o.path.progress();
                // A car level with me on my own leg is ahead only if it has the lower index,
                // so two cars never both wait for each other.
                if (centres < 0.0f || (centres == 0.0f && other > slot)) continue;
                leaders.push_back(other);
                const float gap =
                    centres - 0.5f * (me.measures.length + o.measures.length);
                best = std::min(best, gap);
            }
        }
        // Merging into a lane across a junction: the car nearer the merge goes first.
        if (leg.crossesJunction) {
            {
                const float mine = start + leg.length;
                for (int other : Matching(targetIndex_, static_cast<std::uint64_t>(leg.to))) {
                    if (other == slot) continue;
                    const Slot& o = slots_[other];
                    if (o.path.current().from == leg.from) continue;  // same leg: handled above
                    const float theirs = o.path.current().length - o.path.progress();
                    if (theirs > mine || (theirs == mine && other > slot)) continue;
                    best = std::min(best, mine - theirs - 0.5f * (me.measures.length +
                                                                  o.measures.length));
                }
            }
        }
        start += leg.length;
    }
    return best;
}

float TrafficManager::ObstacleGap(int slot, std::span<const int> leaders) const {
    const Slot& me = slots_[slot];
    const Vector3 forward = me.path.Heading(kHeadingSpan);
    const Vector3 side = glm::normalize(glm::cross(math::kUp, forward));
    const Vector3 bumper = me.path.Position() + forward * (0.5f * me.measures.length + 0.05f) +
                           Vector3{0.0f, kRayHeight, 0.0f};
    float reach = me.speed * me.speed / (2.0f * settings_.comfortBrake) + settings_.minGap +
                  me.speed * settings_.timeGap + 6.0f;
    if (!settings_.seeAllBodies) reach = WatchedReach(slot, bumper, forward, side, reach, leaders);
    if (reach <= 0.0f) return kNoGap;
    float best = kNoGap;
    // The centre ray finds what is straight ahead; the two at the car's edges are needed only
    // when it misses (something across part of the lane).
    for (float offset : {0.0f, -0.4f, 0.4f}) {
        RaycastHit hit;
        const Vector3 origin = bumper + side * (offset * me.measures.width);
        // Only what moves or can move stops a car: the taxi, traffic, knocked things. The
        // city's static walls and kerbs do not, and the rays look past them.
        if (!Physics::RaycastBodies(origin, forward, hit, reach, settings_.obstacleMask)) continue;
        best = std::min(best, hit.distance);
        if (offset == 0.0f) break;
    }
    return best;
}

float TrafficManager::WatchedReach(int slot, Vector3 bumper, Vector3 forward, Vector3 side,
                                   float reach, std::span<const int> leaders) const {
    // How far along the rays a body reaching `along` and `across` them from `centre` could
    // meet them.
    const float halfWidth = 0.5f * slots_[slot].measures.width;
    float needed = 0.0f;
    const auto consider = [&](Vector3 centre, float along, float across, float up) {
        const Vector3 to = centre - bumper;
        const float ahead = glm::dot(to, forward);
        if (ahead > -along && ahead < reach + along &&
            std::abs(glm::dot(to, side)) < halfWidth + across &&
            std::abs(to.y) < kRayHeight + up + 2.0f)
            needed = std::max(needed, std::min(ahead + along, reach));
    };
    if (player_) consider(player_->position(), kPlayerRadius, kPlayerRadius, kPlayerRadius);
    for (const Ref<Transform>& watched : watched_)
        if (const Transform* car = watched.get(); car && car->gameObject().activeInHierarchy())
            consider(car->position(), kPlayerRadius, kPlayerRadius, kPlayerRadius);
    // Only the grid cells under the rays' corridor.
    const Vector3 tip = bumper + forward * reach;
    const float pad = halfWidth + maxBodyRadius_;
    const int x0 = CellOf(std::min(bumper.x, tip.x) - pad), x1 = CellOf(std::max(bumper.x, tip.x) + pad);
    const int z0 = CellOf(std::min(bumper.z, tip.z) - pad), z1 = CellOf(std::max(bumper.z, tip.z) + pad);
    for (int cx = x0; cx <= x1; ++cx)
        for (int cz = z0; cz <= z1; ++cz)
            for (int b : Matching(bodyCells_, CellKey(cx, cz))) {
                const Body& body = bodies_[b];
                if (body.slot == slot ||
                    std::find(leaders.begin(), leaders.end(), body.slot) != leaders.end())
                    continue;
                // The car's own box seen along and across the rays, plus the step's travel: a
                // car in the next lane, alongside, is left alone.
                const Vector3 right{body.forward.z, 0.0f, -body.forward.x};
                const auto extent = [&](Vector3 axis) {
                    return std::abs(glm::dot(axis, body.forward)) * body.halfLength +
                           std::abs(glm::dot(axis, right)) * body.halfWidth + kStepMargin;
                };
                consider(body.at, extent(forward), extent(side), body.radius);
            }
    return needed;
}

float TrafficManager::AllowedSpeed(int slot) {
    const Slot& me = slots_[slot];
    float allowed = me.path.current().speedCap;
    // Slow in time for lower limits and turns ahead.
    float start = -me.path.progress();
    for (const LaneLeg& leg : me.path.legs()) {
        if (start > 0.0f) {
            const float v = std::sqrt(leg.speedCap * leg.speedCap +
                                      2.0f * settings_.comfortBrake * start);
            allowed = std::min(allowed, v);
        }
        start += leg.length;
    }
    // Stop at the end of the plan (a dead end, or a closed road ahead): a stop line half a car
    // and the gap before the last planned waypoint.
    const float toEnd = me.path.Ahead() - 0.5f * me.measures.length - kStopLine + settings_.minGap;
    allowed = std::min(allowed, StopSpeed(toEnd));
    // The cars ahead in the plan are kept their gap along the lane; the rays look for the rest.
    leaders_.clear();
    allowed = std::min(allowed, StopSpeed(LeaderGap(slot, leaders_)));
    allowed = std::min(allowed, StopSpeed(ObstacleGap(slot, leaders_)));
    return std::max(allowed, 0.0f);
}

int TrafficManager::DecisionSteps(const Slot& s) const {
    if (s.nearPlayer || s.claim || settings_.farDecisionSteps <= 1) return 1;
    // Junctions are worked out step by step: a car about to claim its move, or in one, decides
    // every step; on the open lane, following and stopping take the shortened gaps.
    float start = -s.path.progress();
    const float calm = s.speed * s.speed / (2.0f * settings_.comfortBrake) + 2.0f * kClaimMargin;
    for (const LaneLeg& leg : s.path.legs()) {
        if (start > calm) break;
        if (leg.crossesJunction) return 1;
        start += leg.length;
    }
    return settings_.farDecisionSteps;
}

float TrafficManager::DecideSpeed(int slot) {
    Slot& s = slots_[slot];
    const int steps = DecisionSteps(s);
    // Until it decides again the car keeps the speed decided now: every gap is taken as short
    // as that drive (at most the speed it may reach meanwhile) will make it.
    const float dt = Time::fixedDeltaTime();
    decisionLead_ = (s.speed + settings_.acceleration * dt * static_cast<float>(steps)) * dt *
                    static_cast<float>(steps - 1);
    float allowed = AllowedSpeed(slot);
    if (const float line = JunctionStop(slot); line < kNoGap)
        allowed = std::min(allowed, StopSpeed(line - 0.5f * s.measures.length - kStopLine +
                                              settings_.minGap));
    decisionLead_ = 0.0f;
    s.decideIn = steps;
    return allowed;
}

void TrafficManager::Drive(int slot, float dt) {
    Slot& s = slots_[slot];
    RandomGenerator& random = Engine::Current().GetRandom();
    s.blocked = s.path.DropDisabled(*graph_);
    s.path.Extend(*graph_, settings_.lookAhead, random);
    if (s.nearPlayer || --s.decideIn <= 0) s.allowed = DecideSpeed(slot);
    const float allowed = s.allowed;
    // No room left at all: stop dead rather than drive into it.
    if (allowed <= 0.0f) s.speed = 0.0f;
    else if (allowed < s.speed) s.speed = std::max(allowed, s.speed - settings_.hardBrake * dt);
    else s.speed = std::min(allowed, s.speed + settings_.acceleration * dt);
    float step = s.speed * dt;
    if (s.blocked) {
        // Never roll into a waypoint that was closed under the car's nose.
        const float line = s.path.current().length - 0.5f * s.measures.length - kStopLine;
        step = std::clamp(line - s.path.progress(), 0.0f, step);
        if (step < s.speed * dt) s.speed = step / dt;
    }
    s.path.Advance(step);
    s.stoppedSeconds = s.speed < kStoppedSpeed ? s.stoppedSeconds + dt : 0.0f;
    const Vector3 at = s.path.Position();
    const Vector3 heading = s.path.Heading(kHeadingSpan);
    s.heading = FlatUnit(heading);
    const Quaternion facing = math::LookRotation(heading);
    if (s.body) {
        s.body->MovePosition(at);
        s.body->MoveRotation(facing);
    }
}

void TrafficManager::OnCarHit(TrafficCar& car, const Collision& collision) {
    if (car.poolIndex < 0 || car.poolIndex >= poolCapacity()) return;
    if (!collision.rigidbody || collision.rigidbody->isKinematic()) return;  // traffic or walls
    if (glm::length(collision.relativeVelocity) < settings_.knockOutSpeed) return;
    Slot& s = slots_[car.poolIndex];
    car.state_ = TrafficCarState::Loose;
    s.claim.reset();
    s.looseSeconds = 0.0f;
    if (!s.body) return;
    const Vector3 driving = s.path.empty() ? Vector3(0.0f) : s.path.Direction() * s.speed;
    s.body->setIsKinematic(false);
    // Part of the blow carries over to the car; the rest the physics contact already took.
    s.body->setVelocity(driving + 0.5f * collision.relativeVelocity);
}

}  // namespace cabbie::traffic
