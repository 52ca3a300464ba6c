#pragma once
// The rival taxi of Job levels. When it drives into a pick point the player has not reached,
// it takes that passenger: the rival counter rises (the third one fails the level), the rival
// stops while the passenger walks over, and the call for the next job can come. The level
// code and the passengers read its two process-wide flags.
#include "engine/core/Component.h"

namespace cabbie {

class AiCarsManager : public Component {
public:
    static bool AnimPlayForAiTaxi;   // true for 3 s after the rival stops at a pick point
    static bool isPassengerPicked;  // a taxi (rival or player) has just taken a passenger

    // The passenger walks over while `AnimPlayForAiTaxi` is up; a rival whose passenger has
    // not reached it by then drives on anyway.
    static constexpr float kBoardingSeconds = 3.0f;

    // Both flags down, as every level starts: a level left while the rival was boarding must
    // not send the next level's passengers walking to a rival that is not there.
    static void ResetLevelFlags();

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void CheckPicked();
    Routine Boarding();
};

}  // namespace cabbie
