#pragma once
// A figure's rag doll: bodies held together by joints, built beforehand and kept hidden. When
// the figure falls, each body takes the pose of the figure's part it stands for, the rag doll
// is shown in the figure's place with the figure's speed, and the joints let it settle.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {
class Rigidbody;
}

namespace cabbie::openworld {

class RagDoll : public Component {
public:
    struct Bone {
        Ref<Transform> bone;    // a body of the rag doll
        Ref<Transform> source;  // the figure's part it copies
    };
    std::vector<Bone> bones;

    static constexpr float kLinger = 12.0f;  // s a fallen rag doll lies in the street

    // Takes the figure's pose, leaves its parent and shows itself, moving at `velocity` (m/s).
    void Show(Vector3 velocity);
    void PoseFromFigure();
    // The fastest any of its bodies moves (m/s).
    float FastestSpeed() const;
    bool shown() const { return shown_; }

private:
    bool shown_ = false;
};

}  // namespace cabbie::openworld
