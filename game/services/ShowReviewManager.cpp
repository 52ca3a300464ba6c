/*
 * Runs the rating flow in two steps, each answered through a callback: showReviewCard requests the
 * review info, and a good answer launches the card with it. busy_ stays true from the request
 * until the request fails or the launch reports back, and calls made in between are dropped. The
 * callbacks hold a Ref instead of a bare `this`, so an answer that arrives after the component is
 * gone finds null.
 */
#include "game/services/ShowReviewManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "game/store/PrefKeys.h"
#include "packages/ads/AdsSdk.h"

namespace cabbie {

Ref<ShowReviewManager> ShowReviewManager::instance;

ShowReviewManager& ShowReviewManager::Create() {
    GameObject& object = GameObject::Create("ShowReviewManager");
    DontDestroyOnLoad(object);
    return object.AddComponent<ShowReviewManager>();
}

void ShowReviewManager::Awake() {
    if (ShowReviewManager* first = instance.get(); first && first != this) {
        // A later manager removes its whole object and leaves `instance` pointing to the first.
        Destroy(gameObject());
        return;
    }
    instance = *this;
}

void ShowReviewManager::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the first manager.
    if (instance.get() == this) instance = nullptr;
}

void ShowReviewManager::showReviewCard() {
    if (busy_) return;  // one flow at a time
    requestFlowOperationRoutine();
}

void ShowReviewManager::requestFlowOperationRoutine() {
    Debug::Log("requestFlowOperationRoutine");
    busy_ = true;
    myReviewManager = std::make_unique<ads::StoreReview>(Engine::Current().EnsureModule<ads::AdsSdk>());
    myReviewManager->RequestReviewFlow(
        [self = Ref<ShowReviewManager>(*this)](ads::ReviewErrorCode code, std::optional<ads::PlayReviewInfo> info) {
            ShowReviewManager* me = self.get();
            if (code != ads::ReviewErrorCode::NoError || !info) {
                // The store cannot rate the game here: never ask again.
                Prefs::SetInt(PrefKeys::GameRated, 1);
                Debug::Log("review info error: {}", ads::ReviewErrorName(code));
                // The preference above is written before `me` is tested, so a refusal is
                // remembered even if the manager has gone.
                if (me) me->busy_ = false;
                return;
            }
            if (!me) return;
            me->myPlayReviewInfo = info;
            me->launchFlowOperationRoutine();
        });
}

void ShowReviewManager::launchFlowOperationRoutine() {
    Debug::Log("launchFlowOperationRoutine");
    // Copied out before the reset, so each info serves one launch and the next flow has to request
    // its own.
    const ads::PlayReviewInfo info = *myPlayReviewInfo;
    myPlayReviewInfo.reset();
    myReviewManager->LaunchReviewFlow(info, [self = Ref<ShowReviewManager>(*this)](ads::ReviewErrorCode code) {
        // A launch error is only logged; unlike a failed request, it leaves "GameRated" as it was.
        if (code != ads::ReviewErrorCode::NoError) Debug::Log("review launch error: {}", ads::ReviewErrorName(code));
        if (ShowReviewManager* me = self.get()) me->busy_ = false;
    });
}

}  // namespace cabbie
