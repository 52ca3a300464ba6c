/*
 * Scans the plan's pieces at each sampled point to turn run-ups, ramps and decks into speed
 * limits, and tunes the autopilot for the resulting line.
 */
#include "content/levels/StuntCourseLine.h"

#include <cmath>
#include <vector>

namespace cabbie::levels {

DrivingLine StuntLine(const StuntCoursePlan& plan) {
    std::vector<Vector3> points;
    std::vector<float> limits;
    for (float z = 0.0f; z <= plan.finishZ + 30.0f; z += kLineStep) {
        float limit = kStuntCruise, runUpFrom = kStuntFirstRunUpFrom;
        for (const StuntPiece& p : plan.pieces) {
            const float lip = StuntApproachSpeed(p);
            // Energy sum in m/s (12.96 is 3.6 squared): a 36 km/h lip on a 2.5 m rise needs
            // sqrt(100 + 49), about 12.2 m/s, so 48 km/h with the margin.
            if (z >= runUpFrom + 5.0f && z < p.z + p.up) limit = p.gap > 0.0f ? kJumpMargin * std::sqrt(lip * lip / 12.96f + 2.0f * 9.81f * p.rise) * 3.6f : lip;
            else if (z >= p.z + p.up && z < p.end()) limit = p.gap > 0.0f ? lip : p.speed;
            // Pieces must stay in course order: the next run-up is measured from here.
            runUpFrom = p.clear();
        }
        points.push_back({0.0f, 0.0f, z});
        limits.push_back(limit);
    }
    return DrivingLine(points, limits, SpeedPlan{.deceleration = 4.0f});
}

AutopilotTuning StuntCourseTuning() {
    AutopilotTuning tuning;
    tuning.offLineHeight = 1000.0f;
    tuning.stuckTime = 1000.0f;
    return tuning;
}

}  // namespace cabbie::levels
