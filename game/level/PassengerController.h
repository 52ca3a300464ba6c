#pragma once
// A passenger waiting at a pick point: calls for the taxi every 2 s (Career and Job), walks to
// whichever taxi boards it (by the boarding point's approach, when it has one), and on
// reaching the player's taxi is replaced by the seated model inside it while the doors swing.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/common/GameMode.h"

namespace cabbie {

class Animator;
class AudioClip;
class AudioSource;
class PlayerManager;
class Rigidbody;

class PassengerController : public Component {
public:
    Ref<GameObject> PassangerTarget;
    std::shared_ptr<const AudioClip> taxiCallingSound;
    float speed = 2.5f;  // m/s walking to a taxi
    bool AnimPlayBool = true;
    int soundChecker = 0;
    float delayCalling = 2.0f;
    GameMode modeSelected = GameMode::Career;

    static bool activateCarDoor;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void BoardRival(Collider& rival);
    void PassengerUpdate();
    void WalkTowards(const char* tag, float metres);
    Routine CallForTaxi();
    bool CareerOrJob() const { return IsCareerOrJob(modeSelected); }

    Ref<PlayerManager> taxi_;
    float walkedAt_ = -1.0f;  // game time of the last walking update (s)
    Ref<Animator> animator_;
    Ref<Rigidbody> body_;
    Ref<AudioSource> audio_;
    std::size_t approached_ = 0;  // the target's approach points walked so far
};

}  // namespace cabbie
