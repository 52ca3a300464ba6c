#pragma once
// Draws the showroom only while a page that lets it show through is up (the garage page): the
// other pages cover the whole screen with their own picture, and a 3D pass nobody sees would
// cost most of a frame on a weak device.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class Camera;


class ShowroomView final : public Component {
public:
    Ref<Camera> view;
    std::vector<Ref<GameObject>> seeThroughPages;

protected:
    // After every page change of the frame, before it is drawn.
    void LateUpdate() override;
};

}  // namespace cabbie
