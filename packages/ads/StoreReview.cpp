/*
 * Simulates asking for a rating card and then launching it: the request hands out a numbered
 * ticket, and the launch accepts only numbers already handed out. Both settle the result at once
 * and post it to the executor.
 */
#include "packages/ads/StoreReview.h"

namespace cabbie::ads {

const char* ReviewErrorName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::NetworkError: return "NetworkError";
        case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
        case ReviewErrorCode::InvalidRequest: return "InvalidRequest";
    }
    return "?";
}

void StoreReview::RequestReviewFlow(std::function<void(ReviewErrorCode, std::optional<PlayReviewInfo>)> done) {
    ReviewErrorCode code = ReviewErrorCode::NoError;
    if (sdk_->simulation().offline)
        code = ReviewErrorCode::NetworkError;
    else if (!sdk_->simulation().reviewWorks)
        code = ReviewErrorCode::PlayStoreNotFound;
    std::optional<PlayReviewInfo> info;
    if (code == ReviewErrorCode::NoError) info = PlayReviewInfo{++prepared_};
    sdk_->executor().Post([code, info, done = std::move(done)] { done(code, info); });
}

void StoreReview::LaunchReviewFlow(PlayReviewInfo info, std::function<void(ReviewErrorCode)> done) {
    // Ids start at 1, so a default PlayReviewInfo with 0 is refused; after two requests 1 and 2
    // pass and 3 does not.
    const bool known = info.id > 0 && info.id <= prepared_;
    if (known) ++cardsShown_;
    const ReviewErrorCode code = known ? ReviewErrorCode::NoError : ReviewErrorCode::InvalidRequest;
    sdk_->executor().Post([code, done = std::move(done)] { done(code); });
}

}  // namespace cabbie::ads
