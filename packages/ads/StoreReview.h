#pragma once
// The store's in-game review flow, simulated: asking for a review flow prepares a rating card
// (or fails: no network, or the store cannot rate this game), and launching it shows the card.
// Answers arrive on the main loop through the SDK's executor, a frame later.
#include <functional>
#include <optional>
#include <string>

#include "packages/ads/AdsSdk.h"

namespace cabbie::ads {

enum class ReviewErrorCode { NoError, NetworkError, PlayStoreNotFound, InvalidRequest };
const char* ReviewErrorName(ReviewErrorCode code);

struct PlayReviewInfo {
    int id = 0;
};

class StoreReview {
public:
    explicit StoreReview(AdsSdk& sdk) : sdk_(&sdk) {}

    void RequestReviewFlow(std::function<void(ReviewErrorCode, std::optional<PlayReviewInfo>)> done);
    void LaunchReviewFlow(PlayReviewInfo info, std::function<void(ReviewErrorCode)> done);
    // Rating cards the store put on screen so far (it decides; the game is not told).
    int cardsShown() const { return cardsShown_; }

private:
    AdsSdk* sdk_;
    int prepared_ = 0;
    int cardsShown_ = 0;
};

}  // namespace cabbie::ads
