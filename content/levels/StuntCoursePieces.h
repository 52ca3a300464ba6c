#pragma once
// The twenty stunt courses as data: each a run of pieces along +z from the spawn at the origin,
// built by StuntCourses.cpp and driven by the recording tool along the same centre line.
//
// A piece starts at `z` (the foot of its take-off ramp) and is, in order: a ramp `up` m long
// rising to `rise`; a flat deck `top` m long at that height; open water `gap` m across; a
// landing ramp `down` m long back to the ground. Left out parts are 0, so one shape covers
// the kicker (up only), the table (up, top, down), the gap jump (up, gap, down) and the
// narrow beam over water (up, top over water, down). A gap's landing ramp starts lower than
// its lip.
#include <vector>

namespace cabbie::levels {

struct StuntPiece {
    float z = 0.0f;      // m from the spawn
    float up = 0.0f;     // m
    float rise = 0.0f;   // m
    float top = 0.0f;    // m
    float gap = 0.0f;    // m of water to jump
    float down = 0.0f;   // m
    float width = 8.0f;  // m across the deck
    float landingTop = 1.0f;  // the landing ramp's top, as a share of `rise`: below the lip the
                              // taxi falls longer and so flies farther for its speed
    bool water = false;  // the deck stands over water: falling off it means a reset
    float speed = 0.0f;  // km/h to reach the piece at; 0: worked out from the jump

    float length() const { return up + top + gap + down; }
    float end() const { return z + length(); }
    // Where the taxi is back on the road after the piece: a kicker throws it well past its
    // end, every other piece brings it down its own landing ramp.
    bool isKicker() const { return top <= 0.0f && gap <= 0.0f && down <= 0.0f; }
    float clear() const { return end() + (isKicker() ? kKickerLanding : 0.0f); }
    static constexpr float kKickerLanding = 25.0f;  // m past a kicker's lip
    // The stretch of water under the piece, if any: [from, to) in z.
    bool hasWater() const { return gap > 0.0f || water; }
    float waterFrom() const { return z + up + (water ? 0.0f : top); }
    float waterTo() const { return z + up + top + gap; }
};

enum class StuntScenery { Park, Harbour, Fair, Airfield, Railway };

struct StuntCoursePlan {
    StuntScenery scenery = StuntScenery::Park;
    std::vector<StuntPiece> pieces;
    float finishZ = 0.0f;  // m: the finish line
};

// Every course, the easiest first.
const std::vector<StuntCoursePlan>& StuntCoursePlans();

// The first checkpoint, just past the barrier: the run-up of the first piece starts here.
inline constexpr float kStuntFirstRunUpFrom = 37.0f;  // m

// Where piece `n`'s checkpoint stands (z, m): at the start of its run-up, 3 m past where the
// piece before lands, so that a reset leaves the whole run-up.
float StuntCheckpointZ(const StuntCoursePlan& plan, int n);

// The speed (km/h) to leave a piece's take-off lip with so that the taxi lands a quarter of the
// way down its landing ramp, or the piece's own speed when it has one.
float StuntApproachSpeed(const StuntPiece& piece);

}  // namespace cabbie::levels
