#pragma once
// A returning player who has already been offered today's daily reward: the menu opens on its
// pages with no daily panel over them.
#include "engine/core/WallClock.h"
#include "engine/store/Prefs.h"
#include "game/rewards/DailyRewardCheck.h"
#include "game/rewards/StoredTime.h"
#include "game/store/PrefKeys.h"

namespace cabbie::testkit {

inline void TodaysDailyRewardOffered() {
    Prefs::SetInt(PrefKeys::FTime, 1);
    storedtime::Write(PrefKeys::PlayerDate, WallClock::Current().Now() + DailyRewardCheck::kOfferSpacing);
}

}  // namespace cabbie::testkit
