#pragma once
// The daily reward of the main menu: a panel of ten day tiles that offers one reward at most
// once a day, in a ten-day cycle of coins, mystery boxes and two cars. Opening the panel moves
// the next offer two days on; it opens again once more than a day has passed since.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class Image;
class MysteryBoxManager;
class Sprite;
class Text;

class DailyRewardCheck : public Component {
public:
    enum class Prize { Boxes, Car, Coins };
    struct Day {
        Prize prize;
        int amount;           // boxes or coins; the car's number for a car day
        int coinsIfOwned = 0;  // a car day whose car is owned pays these coins...
        int boxesIfOwned = 0;  // ...or these boxes
    };
    static constexpr int kDays = 10;
    static const Day kCycle[kDays];
    static constexpr std::int64_t kOfferSpacing = 2 * 24 * 3600;  // "PlayerDate" is set this far ahead (s)
    static constexpr std::int64_t kDay = 24 * 3600;               // s

    Ref<MysteryBoxManager> mysteryBoxInstance;
    Ref<GameObject> DailyRewradPanel;
    std::vector<Ref<Image>> dailyRewardNormalSprites;
    std::shared_ptr<const Sprite> dailyRewardSelectorSprite;
    std::vector<Ref<GameObject>> glowEffect, dullEffect;
    std::vector<Ref<Text>> dailyRewardText, dayText;
    Ref<GameObject> carImageDay2, coinImageDay2, carImageDay7, coinImageDay7;
    Ref<Text> cashText;
    int i = 0;

    void DailyReward_Claim_Btn_Click();
    void DailyReward_Cancel_Btn_Click();
    // Re-runs the once-a-day test: shows the panel when the day has come.
    void dayCheck();

    void Start() override;

private:
    void BtnCheckkCall();
    void MarkTile(int day);
    void PayClaim(const Day& day);

    bool offerOpen_ = false;  // one claim per showing of the panel
};

}  // namespace cabbie
