#pragma once
// States, each playing one clip, and the transitions between them on bool parameters: what a
// figure's animator runs ("Walk", "Sit", "StepOut"...). Shared by every figure of a kind.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace cabbie {

struct AnimatorController {
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1.0f;
    };
    struct Condition {
        std::string parameter;
        bool value = true;
    };
    struct Transition {
        std::string from;  // empty: from any state other than `to`
        std::string to;
        std::vector<Condition> conditions;  // all must hold
        float duration = 0.2f;              // crossfade, seconds
    };

    std::vector<State> states;  // the first is the default state
    std::vector<Transition> transitions;
    std::vector<std::string> boolParameters;  // all false at start

    const State* FindState(std::string_view name) const;
};

}  // namespace cabbie
