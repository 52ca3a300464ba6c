#pragma once
// Asks the store's review service to show its rating card inside the game. It lives for the
// whole run (the first one made is the instance). A request the store cannot prepare marks
// the game as rated ("GameRated" 1), so it is never asked again; whether a prepared card is
// shown is the store's decision.
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "packages/ads/StoreReview.h"

namespace cabbie {

class ShowReviewManager : public Component {
public:
    static Ref<ShowReviewManager> instance;

    // Makes the run's review manager on its own object, kept across scene loads.
    static ShowReviewManager& Create();

    void showReviewCard();
    bool busy() const { return busy_; }

    void Awake() override;
    void OnDestroy() override;

private:
    void requestFlowOperationRoutine();
    void launchFlowOperationRoutine();

    std::unique_ptr<ads::StoreReview> myReviewManager;
    std::optional<ads::PlayReviewInfo> myPlayReviewInfo;
    bool busy_ = false;
};

}  // namespace cabbie
