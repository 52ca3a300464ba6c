#pragma once
// The line a good run of a stunt course follows, with the speed each stretch wants: the
// autopilot drives it when the game is played by itself, and the course tests record and
// check their runs along it.
#include "content/autopilot/AutopilotDriver.h"
#include "content/autopilot/DrivingLine.h"
#include "content/levels/StuntCoursePieces.h"

namespace cabbie::levels {

inline constexpr float kStuntCruise = 50.0f;  // km/h between the pieces
inline constexpr float kLineStep = 2.0f;      // m between the line's points
inline constexpr float kJumpMargin = 1.1f;    // a jump's run-up aims this much over its speed:
                                              // near the taxi's top speed the last km/h come slowly

// The centre line from the spawn to past the finish, with each piece's speed from its run-up
// on and cruising speed after its landing. A jump's run-up and ramp ask for the lip speed plus
// what the climb up the ramp takes back.
DrivingLine StuntLine(const StuntCoursePlan& plan);

// How the autopilot drives a course: the line lies on the ground and the jumps leave it, and
// waiting at the barrier while the passenger boards is not being stuck.
AutopilotTuning StuntCourseTuning();

}  // namespace cabbie::levels
