/*
 * Drives a row of fill images, either from an outside fraction or from its own clock. On its own
 * clock, enabling resets the state and schedules the start; Update then adds fill to the current
 * image and, once that is full, takes its cover away, moves on and blocks further steps until a
 * delayed call lifts the block. Disabling empties the images and puts the covers back.
 */
#include "game/menu/CustomAnimationManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace cabbie {

void CustomAnimationManager::Awake() {
    RegisterInvoke("StartCooling", &CustomAnimationManager::StartCooling);
    RegisterInvoke("AllowIncrement", &CustomAnimationManager::AllowIncrement);
}

void CustomAnimationManager::OnEnable() {
    cooldown = fillingImage.empty() ? Ref<Image>() : fillingImage.front();
    counter = 0;
    Increment = true;
    coolingDown = false;
    arrayLength = static_cast<int>(fillingImage.size());
    Invoke("StartCooling", kStartDelay);
}

void CustomAnimationManager::StartCooling() { coolingDown = true; }
void CustomAnimationManager::AllowIncrement() { Increment = true; }

void CustomAnimationManager::ShowProgress(float fraction) {
    const float n = static_cast<float>(fillingImage.size());
    for (std::size_t i = 0; i < fillingImage.size(); ++i) {
        // Image i stands for the part of the row from i/n to (i+1)/n. With four images and a
        // fraction of 0.6 the product is 2.4, so the fills are 1, 1, 0.4 and 0.
        const float fill = std::clamp(fraction * n - static_cast<float>(i), 0.0f, 1.0f);
        if (Image* image = fillingImage[i].get()) image->setFillAmount(fill);
        if (i < fakeImage.size())
            if (GameObject* cover = fakeImage[i].get()) cover->SetActive(fill < 1.0f);
    }
}

void CustomAnimationManager::Update() {
    if (progress) {
        ShowProgress(progress());
        return;
    }
    Image* filling = cooldown.get();
    if (!filling || !coolingDown) return;
    if (filling->fillAmount() < 1.0f) filling->setFillAmount(filling->fillAmount() + Time::deltaTime() / waitTime);
    if (counter >= arrayLength || filling->fillAmount() != 1.0f || !Increment) return;

    if (counter < static_cast<int>(fakeImage.size()))
        if (GameObject* cover = fakeImage[static_cast<std::size_t>(counter)].get()) cover->SetActive(false);
    // The last image holds the counter, which keeps the index below in range.
    if (counter < arrayLength - 1) ++counter;
    cooldown = fillingImage[static_cast<std::size_t>(counter)];
    Increment = false;
    Invoke("AllowIncrement", kStepPause);
}

void CustomAnimationManager::OnDisable() {
    for (const auto& image : fillingImage)
        if (Image* i = image.get()) i->setFillAmount(0.0f);
    for (const auto& cover : fakeImage)
        if (GameObject* g = cover.get()) g->SetActive(true);
}

}  // namespace cabbie
