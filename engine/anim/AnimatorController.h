#pragma once
// States, each playing one clip or a blend of clips along a float, and the transitions between
// them on bool and float parameters and on how far a state has played: what a figure's
// animator runs ("Walk", "Sit", "Forward", "OnGround"...). Shared by every figure of a kind.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace cabbie {

struct AnimatorController {
    // One clip of a blended state, placed at `threshold` along the state's blend parameter.
    struct Motion {
        std::shared_ptr<const AnimationClip> clip;
        float threshold = 0.0f;
    };
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1.0f;
        // When set, the state blends `motions` (thresholds ascending) by this float parameter
        // instead of playing `clip`: the two clips either side of its value are weighted by
        // distance and play in step (same normalised time), so a walk and a run cross over
        // with their footfalls together. All motions must loop alike.
        std::string blendParameter;
        std::vector<Motion> motions;
    };
    struct Condition {
        enum class Test { kBool, kGreater, kLess };
        std::string parameter;
        bool value = true;  // kBool: the value the bool must have
        Test test = Test::kBool;
        float threshold = 0.0f;  // kGreater / kLess: the float compared with it

        static Condition Greater(std::string parameter, float threshold) {
            return {std::move(parameter), true, Test::kGreater, threshold};
        }
        static Condition Less(std::string parameter, float threshold) {
            return {std::move(parameter), true, Test::kLess, threshold};
        }
    };
    struct Transition {
        std::string from;  // empty: from any state other than `to`
        std::string to;
        std::vector<Condition> conditions;  // all must hold
        float duration = 0.2f;              // crossfade, seconds
        // When >= 0, the transition waits until `from` has played this far (normalised time,
        // 1 = one pass): how a punch returns to standing once it is over.
        float exitTime = -1.0f;
    };

    std::vector<State> states;  // the first is the default state
    std::vector<Transition> transitions;  // the first that holds is taken
    std::vector<std::string> boolParameters;   // all false at start
    std::vector<std::string> floatParameters;  // all 0 at start

    const State* FindState(std::string_view name) const;
};

}  // namespace cabbie
