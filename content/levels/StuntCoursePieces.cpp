#include "content/levels/StuntCoursePieces.h"

#include <algorithm>
#include <cmath>

namespace cabbie::levels {

namespace {

constexpr float kFirstRunUpFrom = kStuntFirstRunUpFrom;
constexpr float kFirstPieceZ = 62.0f;     // m: the nearest the first piece starts
constexpr float kRunUpAcceleration = 4.0f;  // m/s² a taxi manages from rest on the run-up
constexpr float kRunUpSpare = 12.0f;      // m more, to settle at the speed before the ramp
constexpr float kFinishRun = 55.0f;    // m of road from the last landing to the finish
constexpr float kGravity = 9.81f;      // m/s²
constexpr float kLandingShare = 0.25f; // of the landing ramp: where a good jump touches down
constexpr float kLipAngle = 0.2967f;   // rad: 17 degrees
constexpr float kGapLandingTop = 0.5f; // of the lip's height: where a gap's landing ramp starts

// The shapes, with the run-up (m of flat road before the piece) that each one wants.
struct Step {
    float runUp;
    StuntPiece piece;
};

StuntPiece Kicker(float up, float rise, float speed) { return {.up = up, .rise = rise, .speed = speed}; }
StuntPiece Table(float up, float rise, float top, float down, float speed, float width = 8.0f) {
    return {.up = up, .rise = rise, .top = top, .down = down, .width = width, .speed = speed};
}
// A gap's take-off ramp rises at kLipAngle: steep enough that a taxi clears the widest gap
// below its top speed, gentle enough that it flies level.
StuntPiece Gap(float rise, float gap, float down) {
    return {.up = rise / std::tan(kLipAngle), .rise = rise, .gap = gap, .down = down, .landingTop = kGapLandingTop};
}
StuntPiece Beam(float up, float rise, float top, float down, float width, float speed) {
    return {.up = up, .rise = rise, .top = top, .down = down, .width = width, .water = true, .speed = speed};
}

// A jump's run-up is long enough for a taxi that starts from rest at the checkpoint after the
// piece before (where a reset puts it) to reach the jump's speed.
float RunUpFor(const StuntPiece& p, float asked) {
    if (p.gap <= 0.0f) return asked;
    const float v = StuntApproachSpeed(p) / 3.6f;
    return std::max(asked, v * v / (2.0f * kRunUpAcceleration) + kRunUpSpare);
}

StuntCoursePlan Course(StuntScenery scenery, std::vector<Step> steps) {
    StuntCoursePlan plan{scenery, {}, 0.0f};
    float z = kFirstRunUpFrom;
    for (Step& s : steps) {
        s.piece.z = z + RunUpFor(s.piece, s.runUp + (z == kFirstRunUpFrom ? kFirstPieceZ - kFirstRunUpFrom : 0.0f));
        z = s.piece.clear();
        plan.pieces.push_back(s.piece);
    }
    plan.finishZ = z + kFinishRun;
    return plan;
}

// Difficulty climbs by the gaps' width (and so the speed they need), the beams' narrowness
// and length, and how little road lies between one piece and the next.
std::vector<StuntCoursePlan> MakePlans() {
    using S = StuntScenery;
    return {
        // 1-5: kickers, tables and the first short gaps; decks 8 m wide.
        Course(S::Park, {{0, Kicker(14, 2.0f, 45)}, {70, Kicker(14, 3.0f, 50)}}),
        Course(S::Park, {{0, Kicker(14, 2.0f, 45)}, {55, Table(16, 2.5f, 20, 16, 40)}}),
        Course(S::Harbour, {{0, Table(16, 2.5f, 16, 16, 40)}, {45, Kicker(14, 2.5f, 50)}, {60, Table(14, 3.0f, 24, 14, 45)}}),
        Course(S::Fair, {{0, Kicker(14, 2.0f, 45)}, {55, Gap(2.5f, 6, 16)}, {50, Table(16, 3.0f, 20, 16, 45)}}),
        Course(S::Airfield, {{0, Gap(2.5f, 7, 16)}, {50, Beam(16, 2.5f, 30, 16, 7.0f, 40)}, {50, Gap(3.0f, 8, 18)}}),
        // 6-10: wider gaps, beams of 5 m and less, pieces closer together.
        Course(S::Railway, {{0, Gap(3.0f, 8, 18)}, {45, Beam(16, 3.0f, 34, 16, 5.5f, 40)}, {45, Kicker(16, 3.5f, 55)}}),
        Course(S::Park, {{0, Table(12, 1.2f, 4, 10, 40)}, {12, Table(12, 1.2f, 4, 10, 40)}, {12, Table(12, 1.2f, 4, 10, 40)},
                         {50, Gap(3.0f, 10, 20)}}),
        Course(S::Harbour, {{0, Beam(16, 3.0f, 36, 16, 5.0f, 40)}, {45, Gap(3.0f, 10, 20)}, {45, Kicker(16, 4.0f, 55)}}),
        Course(S::Fair, {{0, Gap(3.0f, 9, 20)}, {45, Gap(3.0f, 11, 20)}, {45, Table(16, 3.5f, 24, 16, 45)}}),
        Course(S::Airfield, {{0, Beam(16, 3.0f, 36, 16, 4.6f, 40)}, {45, Gap(3.5f, 12, 22)}, {45, Beam(16, 3.0f, 30, 16, 4.6f, 40)}}),
        // 11-15: high decks, gaps of 10-14 m, beams near 4 m.
        Course(S::Railway, {{0, Table(18, 4.0f, 24, 18, 45)}, {45, Gap(3.5f, 12, 22)},
                            {40, Table(12, 1.2f, 4, 10, 40)}, {12, Table(12, 1.2f, 4, 10, 40)}}),
        Course(S::Park, {{0, Beam(16, 3.0f, 44, 16, 4.3f, 40)}, {45, Gap(3.5f, 14, 22)}}),
        Course(S::Harbour, {{0, Gap(3.0f, 10, 20)}, {40, Gap(3.5f, 12, 22)}, {40, Gap(3.5f, 14, 22)}}),
        Course(S::Fair, {{0, Beam(16, 3.0f, 36, 16, 4.1f, 40)}, {40, Kicker(16, 4.0f, 55)}, {50, Gap(3.5f, 14, 22)},
                         {40, Beam(16, 3.0f, 30, 16, 4.1f, 40)}}),
        Course(S::Airfield, {{0, Gap(4.0f, 13, 24)}, {45, Beam(16, 3.0f, 44, 16, 4.0f, 40)}}),
        // 16-20: everything at once, beams down to 3.4 m, gaps of 12-14 m.
        Course(S::Railway, {{0, Table(12, 1.2f, 4, 10, 40)}, {12, Table(12, 1.2f, 4, 10, 40)}, {45, Gap(4.0f, 13, 24)},
                            {40, Beam(16, 3.0f, 46, 16, 3.8f, 38)}, {40, Gap(3.5f, 12, 22)}}),
        Course(S::Park, {{0, Beam(16, 3.0f, 52, 16, 3.7f, 38)}, {45, Gap(4.0f, 14, 26)}}),
        Course(S::Harbour, {{0, Gap(3.5f, 14, 22)}, {40, Gap(4.0f, 13, 24)}, {40, Beam(16, 3.0f, 40, 16, 3.6f, 38)},
                            {45, Gap(4.0f, 14, 26)}}),
        Course(S::Fair, {{0, Beam(16, 3.0f, 40, 16, 3.5f, 36)}, {40, Gap(4.0f, 13, 24)}, {40, Beam(16, 3.0f, 40, 16, 3.5f, 36)},
                         {40, Gap(3.5f, 14, 22)}}),
        Course(S::Airfield, {{0, Gap(4.0f, 14, 26)}, {40, Beam(16, 3.5f, 56, 18, 3.4f, 36)}, {40, Gap(4.0f, 13, 24)},
                             {40, Beam(16, 3.0f, 40, 16, 3.4f, 36)}, {40, Gap(4.0f, 14, 26)}}),
    };
}

}  // namespace

const std::vector<StuntCoursePlan>& StuntCoursePlans() {
    static const std::vector<StuntCoursePlan> plans = MakePlans();
    return plans;
}

float StuntCheckpointZ(const StuntCoursePlan& plan, int n) {
    constexpr float kAfterLanding = 3.0f;  // m
    return n <= 0 ? kStuntFirstRunUpFrom : plan.pieces[static_cast<std::size_t>(n - 1)].clear() + kAfterLanding;
}

float StuntApproachSpeed(const StuntPiece& p) {
    if (p.speed > 0.0f || p.gap <= 0.0f || p.up <= 0.0f) return p.speed;
    // Flight from the lip at angle a: y(x) = rise + x tan a - g x² / (2 v² cos² a). It should
    // meet the landing ramp a share f down it, at height rise x landingTop x (1 - f).
    const float a = std::atan2(p.rise, p.up);
    const float x = p.gap + kLandingShare * p.down;
    const float drop = p.rise * (1.0f - p.landingTop * (1.0f - kLandingShare));
    const float v2 = kGravity * x * x / (2.0f * std::cos(a) * std::cos(a) * (x * std::tan(a) + drop));
    return std::sqrt(v2) * 3.6f;
}

}  // namespace cabbie::levels
