#include <gtest/gtest.h>

#include "content/levelui/LevelUiTexts.h"
#include "content/levelui/StoreNoticeBanner.h"
#include "engine/store/MemoryBackend.h"
#include "engine/store/Prefs.h"
#include "engine/store/ProgressStore.h"
#include "engine/store/StoreNotice.h"
#include "tests/support/TestWorld.h"

namespace cabbie::levelui {
namespace {

// Every notice the store can raise has words in the text table, not a bare key on screen.
TEST(StoreNoticeBanner, EveryStoreNoticeHasEnglishText) {
    for (auto key : {StoreNotice::kDamaged, StoreNotice::kUnavailable, StoreNotice::kReadOnly, StoreNotice::kWriteFailed}) {
        EXPECT_NE(Words(key), key) << key;
        EXPECT_FALSE(Words(key).empty()) << key;
    }
    EXPECT_NE(Words(StoreNotice::kReadOnly).find("will not be kept"), std::string_view::npos);
}

TEST(StoreNoticeBanner, ShowsEachNoticeOnceForItsTimeEvenWhilePaused) {
    testkit::TestWorld w;
    auto& store = w.engine().AddModule<ProgressStore>(std::make_unique<MemoryBackend>(), std::string(StoreNotice::kReadOnly));
    StoreNoticeBanner& banner = StoreNoticeBanner::Create();
    w.Frame();
    ASSERT_TRUE(banner.panel->activeSelf());
    EXPECT_EQ(banner.label->text, Words(StoreNotice::kReadOnly));
    EXPECT_EQ(store.notice(), "");  // taken: it will not show again

    Time::setTimeScale(0.0f);  // a paused game still clears it, on real time
    w.Run(StoreNoticeBanner::kShownFor - 1.0);
    EXPECT_TRUE(banner.panel->activeSelf());
    w.Run(2.0);
    EXPECT_FALSE(banner.panel->activeSelf());
    w.Run(20.0);
    EXPECT_FALSE(banner.panel->activeSelf());
    Time::setTimeScale(1.0f);
}

}  // namespace
}  // namespace cabbie::levelui
