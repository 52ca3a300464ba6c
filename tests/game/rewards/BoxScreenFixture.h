#pragma once
// The box screen built in code in either scene: the main menu (build index 1) or the gameplay
// scene (build index 2, with a level controller that stays asleep so only the box screen and
// the payout run). Every load builds a fresh manager, as a scene load does in the game.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/level/GameManager.h"
#include "game/rewards/MysteryBoxManager.h"
#include "game/store/PlayerPrefManager.h"
#include "game/store/PrefKeys.h"
#include "tests/support/LevelController.h"
#include "tests/support/TestWorld.h"
#include "game/startup/LocalizedNumber.h"

namespace cabbie::testkit {

class BoxScreenTest : public ::testing::Test {
protected:
    static constexpr int kMenuScene = 1, kGameplayScene = 2;
    static constexpr double kFrame = 0.02;
    static constexpr int kCars = 9;  // cards drop for cars 1..9

    TestWorld world{7};
    MysteryBoxManager* boxes = nullptr;
    GameManager* gm = nullptr;  // gameplay scene only
    bool withChest = true;

    // Pictures the test tells apart by identity.
    std::shared_ptr<const Sprite> coinPicture = std::make_shared<Sprite>(Sprite{"Coins", nullptr, {}});
    std::vector<std::shared_ptr<const Sprite>> cardPictures;  // by car number, 0 unused
    std::vector<std::shared_ptr<const Sprite>> avatars;

    BoxScreenTest() {
        for (int car = 0; car <= kCars; ++car)
            cardPictures.push_back(std::make_shared<Sprite>(Sprite{"Card" + std::to_string(car), nullptr, {}}));
        for (int a = 0; a < 3; ++a) avatars.push_back(std::make_shared<Sprite>(Sprite{"Avatar" + std::to_string(a), nullptr, {}}));
        auto& scenes = world.engine().Scenes();
        scenes.Register({"MainMenu", kMenuScene, {[this] { Build(kMenuScene); }}});
        scenes.Register({"Main", kGameplayScene, {[this] { Build(kGameplayScene); }}});
    }

    // Loads a scene and lets it wake; the manager has then cleared "RewardBoxes".
    void Load(int buildIndex) {
        boxes = nullptr;
        gm = nullptr;
        SceneManager::LoadScene(buildIndex);
        world.Frame(kFrame);
        ASSERT_NE(boxes, nullptr);
        ASSERT_EQ(SceneManager::GetActiveScene().buildIndex(), buildIndex);
    }

    // Loads the scene, grants `count` boxes, shows them and taps the chest.
    void OpenBoxes(int buildIndex, int count) {
        Load(buildIndex);
        Prefs::SetInt(PrefKeys::RewardBoxes, count);
        boxes->CheckMysteryBox();
        boxes->GetRewardFromBox();
    }

    void Run(double seconds) { world.Run(seconds, kFrame); }
    static bool Shown(const Ref<GameObject>& g) { return g && g->activeSelf(); }
    // The number a label shows, as kept beside its grouped text.
    static int Number(const Ref<Text>& label) { return static_cast<int>(startup::NumberShown(label)); }
    static void OwnCars(int except) {
        for (int car = 1; car <= kCars; ++car) Prefs::SetInt(PrefKeys::Unlock(car), car == except ? 0 : 1);
    }

    // The level's labels as a completed level leaves them: the reward total and the coins
    // picked up on the way.
    void LevelEnded(int rewardTotal, int collected) {
        ASSERT_NE(gm, nullptr);
        startup::ShowNumber(gm->payout().totalCashText, rewardTotal);
        gm->payout().ShowCollectedCoins(collected);
        // The final drop pays the ride and the coins picked up.
        PlayerPrefManager::SetCash(rewardTotal + collected);
    }

private:
    static GameObject& Hidden(const std::string& name, Transform* parent = nullptr) {
        GameObject& g = GameObject::Create(name, parent);
        g.SetActive(false);
        return g;
    }

    void Build(int buildIndex) {
        if (buildIndex == kGameplayScene) {
            gm = &MakeLevelController();  // stays inactive: no level runs, its panels are used
            gm->resultPanels().handAnimatorOnNext = Hidden("HandOnNext", &gm->CanvasUI->transform());
        }
        GameObject& root = GameObject::Create("MysteryBox");
        root.SetActive(false);
        MysteryBoxManager& m = root.AddComponent<MysteryBoxManager>();
        boxes = &m;
        if (gm) {
            m.gameManagerInstance = *gm;
            m.gamePlayCamera = Hidden("GamePlayCamera");
            m.animatedCoinRank = Hidden("AnimatedCoinRank");
            m.animatedCoinsFinalSet = Hidden("AnimatedCoinsFinalSet");
            m.rankText = GameObject::Create("RankText").AddComponent<Text>();
            m.playerNameText = GameObject::Create("PlayerName").AddComponent<Text>();
            m.avatarImage = GameObject::Create("Avatar").AddComponent<Image>();
            m.avatarSprites = avatars;
        } else {
            m.menuCamera = GameObject::Create("MenuCamera");
            m.mysteryBoxCamera = Hidden("MysteryBoxCamera");
            m.mainMenuPanel = GameObject::Create("MainMenuPanel");
            m.countrySelectionPanel = Hidden("CountrySelection");
            m.coinsTextMenu = GameObject::Create("MenuCoins").AddComponent<Text>();
            m.coinsTextMenu->text = std::to_string(PlayerPrefManager::GetCash());
            m.coinsSound = Hidden("CoinsSound");
        }
        m.rewardBoxPanel = Hidden("RewardBoxPanel");
        m.rewardBoxBg = Hidden("RewardBoxBg");
        if (withChest) {
            Animator& chest = Hidden("Chest").AddComponent<Animator>();
            auto states = std::make_shared<AnimatorController>();
            states->boolParameters = {"Open", "Close", "Shake"};
            chest.SetController(states);
            chest.SetBool("Shake", true);  // the closed chest wobbles until tapped
            m.woodenChest = chest;
        }
        m.tapToOpen = GameObject::Create("TapToOpen", &m.rewardBoxPanel->transform());
        m.tapToOpenHand = Hidden("TapToOpenHand", &m.rewardBoxPanel->transform());
        m.coinsImage = coinPicture;
        GameObject& prizeRow = GameObject::Create("Prizes");
        for (int slot = 0; slot <= MysteryBoxManager::kMaxBoxes; ++slot)
            m.prizes.emplace_back(Hidden("Prize" + std::to_string(slot), &prizeRow.transform()).AddComponent<Image>());
        m.carCard = cardPictures;
        for (int car = 0; car <= kCars; ++car) m.allCarImages.emplace_back(Hidden("CarPicture" + std::to_string(car)));
        m.carUnlockedTextObject = Hidden("CarUnlockedText");
        m.newCarUnlockedEffect = Hidden("CarUnlockedEffect");
        m.mysteryBoxAllThings = GameObject::Create("BoxScreenArt");
        m.NewModeUnlockedPanel = Hidden("NewModePanel");
        root.SetActive(true);
    }
};

}  // namespace cabbie::testkit
