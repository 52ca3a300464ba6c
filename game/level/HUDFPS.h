#pragma once
// The frame-rate display: "FPS: " and the whole frames per second, refreshed every second of
// real time.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class Text;

class HUDFPS : public Component {
public:
    Ref<Text> _fpsText;
    float _hudRefreshRate = 1.0f;
    float _timer = 0.0f;
    void Update() override;
};

}  // namespace cabbie
