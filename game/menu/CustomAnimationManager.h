#pragma once
// A row of images that fill one after another: each fills over `waitTime` seconds, then its
// cover (the matching fake image) goes and the next starts; the last stays current once full.
// Given a `progress` (0 to 1), the row shows that instead, so it agrees with the counter
// that reads the same value.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class Image;

class CustomAnimationManager : public Component {
public:
    std::vector<Ref<Image>> fillingImage;
    std::vector<Ref<GameObject>> fakeImage;  // one per fill image
    Ref<Image> cooldown;                     // the image now filling
    bool coolingDown = false;
    float waitTime = 30.0f;  // s to fill one image
    int counter = 0;
    bool Increment = false;
    int arrayLength = 0;
    std::function<float()> progress;  // empty: each image fills on its own clock

    static constexpr float kStartDelay = 1.3f;  // s after being shown before filling starts
    static constexpr float kStepPause = 0.2f;   // s between one image full and the next step

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void StartCooling();
    void AllowIncrement();
    void ShowProgress(float fraction);
};

}  // namespace cabbie
