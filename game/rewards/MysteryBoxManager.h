#pragma once
// The box screen, in the main menu and at the end of a level: one tap opens every waiting box
// (coins, or a card of a car; five cards unlock the car). In the gameplay scene it goes on to
// the rank check, the rank-up bonus and the payout of the level's coins.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class Animator;
class BoxScreenLevel;
class AudioClip;
class AudioSource;
class Image;
class Sprite;
class Text;

class MysteryBoxManager : public Component {
public:
    Ref<GameObject> menuCamera, mysteryBoxCamera;
    Ref<GameObject> mainMenuPanel, countrySelectionPanel;
    Ref<Text> coinsTextMenu;
    Ref<GameObject> gamePlayCamera;
    // The level the box screen closes: its object carries the BoxScreenLevel; null in the menu.
    Ref<Component> gameManagerInstance;
    Ref<Text> coinsTextGamePlay, totalCoinsTextGamePlay, totalCoinsEffect;
    Ref<GameObject> animatedCoinRank;
    Ref<Image> avatarImage;
    std::vector<std::shared_ptr<const Sprite>> avatarSprites;
    Ref<Text> playerNameText, rankText;
    Ref<GameObject> rewardBoxPanel, rewardBoxBg;
    Ref<Animator> woodenChest;
    std::string openParameter = "Open", closeParameter = "Close", shakeParameter = "Shake";
    Ref<GameObject> tapToOpen, tapToOpenHand;
    std::shared_ptr<const Sprite> coinsImage;
    std::vector<Ref<Image>> prizes;  // slot k shows the prize of box k (1..10)
    std::vector<std::shared_ptr<const Sprite>> carCard;  // by car number 1..9
    std::vector<Ref<GameObject>> allCarImages;          // by car number 1..9
    Ref<GameObject> carUnlockedTextObject, newCarUnlockedEffect;
    std::vector<Ref<GameObject>> movingCoins;
    Ref<GameObject> animatedCoinsFinalSet;
    Ref<GameObject> coinsSound;
    Ref<AudioSource> audioSource;
    std::shared_ptr<const AudioClip> crateOpeningSound, coinsAddingSound;
    Ref<GameObject> mysteryBoxAllThings;
    Ref<GameObject> NewModeUnlockedPanel;

    int rewardBoxCounter = 0;
    int carUnlockedCounter = 1;
    int totalCoinsReward = 0;

    static bool isMysteryBox;
    static constexpr int kMaxBoxes = 10;
    static constexpr int kRankUpBonus = 500;
    // Count rates of the coin labels, in coins per second.
    static constexpr float kCountSpeed = 500.0f;      // box coins and the rank-up bonus
    static constexpr float kCountDownSpeed = 650.0f;  // the collected coins into the payout
    static constexpr float kMenuCountSpeed = 300.0f;  // the menu's balance

    void CheckMysteryBox();
    void GetRewardFromBox();
    void CollectCoinsRank();
    void PlayNewMode();
    void ContinueCurrentMode();
    void CheckModeUnlocking();
    void ActivateAnimatedCoins();

    void Awake() override;

private:
    bool InMenu() const;
    BoxScreenLevel* Level() const;
    void AdoptLevelLabels();
    void ShowLevelCoins(int coins);
    void ShowLevelTotal(int total);
    void RankCheckGamePlay();
    void RankSetDelay();
    void RewardBoxesFinished();
    void CoinsManager(int slot);
    void CarCardsManager(int slot);
    void ShowPrize(int slot, std::shared_ptr<const Sprite> picture);

    Routine FinalizingCoins(float delay);
    Routine FinalizingCoinsRankUp(int rewardedCoins);
    Routine FinalizingCoinsMenu(int balanceBefore);  // counts up to the stored balance
    Routine CountdownCoinsGamePlay(int rewardCoins);
    Routine CarUnlocked(int carNumber);

    bool boxCountRunning_ = false;  // the box count-up owns the collected-coins text
    bool opened_ = false;           // one tap opens the boxes; later taps do nothing
    bool rankBonusCollected_ = false;  // one collect tap per rank-up
};

}  // namespace cabbie
