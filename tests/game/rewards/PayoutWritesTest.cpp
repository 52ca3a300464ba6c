// Coins from boxes and from a rank-up reach the save in the same write as what grants them, so
// a game that stops between two writes never keeps the prize without its coins or the coins
// twice (boxes still waiting after their coins were paid).
#include <set>
#include <vector>

#include "engine/store/MemoryBackend.h"
#include "tests/game/rewards/BoxScreenFixture.h"

namespace cabbie::testkit {
namespace {

// Keeps the keys of every write the store makes, one set per write.
class RecordingBackend final : public StoreBackend {
public:
    explicit RecordingBackend(std::vector<std::set<std::string>>& writes) : writes_(writes) {}
    std::vector<std::pair<std::string, StoredValue>> LoadAll() override { return {}; }
    bool Write(std::string_view key, const StoredValue& value, std::string& error) override {
        writes_.push_back({std::string(key)});
        return inner_.Write(key, value, error);
    }
    bool WriteBatch(std::span<const KeyedValue> values, std::string& error) override {
        std::set<std::string>& keys = writes_.emplace_back();
        for (const auto& v : values) keys.insert(v.key);
        return inner_.WriteBatch(values, error);
    }
    std::string Describe() const override { return "recording"; }

private:
    std::vector<std::set<std::string>>& writes_;
    MemoryBackend inner_;
};

class PayoutWrites : public BoxScreenTest {
protected:
    PayoutWrites() { world.engine().AddModule<ProgressStore>(std::make_unique<RecordingBackend>(writes)); }

    // The writes since `from` that hold "Cash".
    std::vector<std::set<std::string>> CashWritesSince(std::size_t from) const {
        std::vector<std::set<std::string>> found;
        for (std::size_t i = from; i < writes.size(); ++i)
            if (writes[i].contains(std::string(PrefKeys::Cash))) found.push_back(writes[i]);
        return found;
    }

    std::vector<std::set<std::string>> writes;
};

TEST_F(PayoutWrites, BoxCoinsAreWrittenWithTheBoxesUsedUp) {
    OwnCars(0);  // every card drop turns into coins
    Prefs::SetInt(PrefKeys::RankThreshold, 2);  // no rank-up after the boxes
    for (bool menu : {false, true}) {
        SCOPED_TRACE(menu ? "menu" : "gameplay");
        Load(menu ? kMenuScene : kGameplayScene);
        PlayerPrefManager::SetRemCash(100);
        Prefs::SetInt(PrefKeys::RewardBoxes, 3);
        boxes->CheckMysteryBox();
        const std::size_t before = writes.size();
        boxes->GetRewardFromBox();
        const int won = boxes->totalCoinsReward;
        ASSERT_GE(won, 300);
        const auto cashWrites = CashWritesSince(before);
        ASSERT_EQ(cashWrites.size(), 1u);
        EXPECT_TRUE(cashWrites[0].contains(std::string(PrefKeys::RewardBoxes)));
        EXPECT_EQ(PlayerPrefManager::GetCash(), 100 + won) << "paid as the boxes open";
        EXPECT_EQ(PlayerPrefManager::GetRewardBoxes(), 0);
        const std::size_t paid = writes.size();
        // The menu's box screen removes itself once done; its coin label stays with the menu.
        const Ref<Text> menuCoins = boxes->coinsTextMenu;
        Run(8.0);
        EXPECT_TRUE(CashWritesSince(paid).empty()) << "the count-ups pay nothing more";
        EXPECT_EQ(PlayerPrefManager::GetCash(), 100 + won);
        if (menu) {
            ASSERT_NE(menuCoins.get(), nullptr);
            EXPECT_EQ(menuCoins->text, std::to_string(100 + won)) << "counted up to the stored balance";
        }
    }
}

TEST_F(PayoutWrites, TheRankUpBonusIsWrittenWithTheNewRank) {
    Prefs::SetInt(PrefKeys::RankThreshold, 2);
    Prefs::SetInt(PrefKeys::RankCounter, 2);
    Load(kGameplayScene);
    PlayerPrefManager::SetRemCash(40);
    Prefs::SetInt(PrefKeys::RewardBoxes, 0);
    const std::size_t before = writes.size();
    boxes->CheckMysteryBox();
    ASSERT_TRUE(Shown(gm->resultPanels().rankUpPanel));
    const auto cashWrites = CashWritesSince(before);
    ASSERT_EQ(cashWrites.size(), 1u);
    for (const auto key : {PrefKeys::Rank, PrefKeys::RankCounter, PrefKeys::RankThreshold})
        EXPECT_TRUE(cashWrites[0].contains(std::string(key))) << key;
    EXPECT_EQ(PlayerPrefManager::GetCash(), 40 + MysteryBoxManager::kRankUpBonus);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Rank), 1);

    const std::size_t paid = writes.size();
    boxes->CollectCoinsRank();
    Run(8.0);
    EXPECT_TRUE(CashWritesSince(paid).empty()) << "collecting counts the bonus, it does not pay it again";
    EXPECT_EQ(PlayerPrefManager::GetCash(), 40 + MysteryBoxManager::kRankUpBonus);
}

}  // namespace
}  // namespace cabbie::testkit
