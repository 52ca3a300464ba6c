/*
 * Assembles a GameManager and the scene objects its fields point to, without loading a scene.
 * MakeLevelController creates the root and its two components first, then fills the manager's
 * fields with newly created objects grouped under a UI canvas and a controls canvas. The two small
 * helpers supply the repeated parts: objects that start hidden, and objects carrying a Text. The
 * root is still inactive on return, so a test can finish its setup through the returned reference
 * before activating it.
 */
#pragma once
// The level controller of a test level, with every panel, label and hit icon a level needs,
// built in code on an inactive object: the caller adds cars, spawns and missions, then
// activates it (as a loaded scene wakes).
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/level/GameManager.h"
#include "game/level/LoadingManager.h"

namespace cabbie::testkit {

inline GameObject& HiddenPanel(const std::string& name, Transform* parent) {
    GameObject& g = GameObject::Create(name, parent);
    g.SetActive(false);
    return g;
}

inline Ref<Text> TestLabel(const std::string& name, Transform* parent) {
    return GameObject::Create(name, parent).AddComponent<Text>();
}

inline GameManager& MakeLevelController() {
    GameObject& root = GameObject::Create("GameManager");
    // Deactivated before any component is added, so both components join an inactive object and
    // the fields below are filled before the caller activates it.
    root.SetActive(false);
    GameManager& gm = root.AddComponent<GameManager>();
    root.AddComponent<LoadingManager>();
    GameObject& ui = GameObject::Create("CanvasUI");
    GameObject& controls = GameObject::Create("Canvas_controls");
    gm.CanvasUI = ui;
    gm.Canvas_controls = controls;
    gm.controls = GameObject::Create("Controls", &controls.transform());
    // Each pair holds the address of a field, so copying the pair in the loop still writes to the
    // manager's own field.
    for (auto [field, name] : std::initializer_list<std::pair<Ref<GameObject>*, const char*>>{
             {&gm.startMessageAndCallPanel, "CallPanel"}, {&gm.MidAndCompleteMessagePanel, "MessagePanel"},
             {&gm.resultPanels().revivalPanel, "RevivalPanel"}, {&gm.resultPanels().notEnoughCash, "NotEnoughCash"},
             {&gm.resultPanels().levelCompletePanel, "LevelComplete"}, {&gm.resultPanels().levelFailedPanel, "LevelFailed"},
             {&gm.levelTimer().timerObject, "Timer"}, {&gm.resultPanels().drivingTestPassedPanel, "LicenceOffer"},
             {&gm.handAnimator, "Hand"}, {&gm.resultPanels().videoNotAvailablePanel, "NoVideo"},
             {&gm.resultPanels().newCarUnlockPanel, "SecondCarOffer"}, {&gm.resultPanels().rankUpPanel, "RankUp"},
             {&gm.nextPickPointMessage, "NextPickPoint"}})
        *field = HiddenPanel(name, &ui.transform());
    // Unlike the panels above, these objects are not deactivated after creation.
    gm.loadingPanel = GameObject::Create("Loading", &ui.transform());
    gm.gamePlayAllUi = GameObject::Create("HUD", &ui.transform());
    gm.pauseBtn = GameObject::Create("PauseButton", &controls.transform());
    gm.allThings = GameObject::Create("AllThings");
    gm.playerCarReset = GameObject::Create("ResetPose").transform();
    for (auto [field, name] : std::initializer_list<std::pair<Ref<Text>*, const char*>>{
             {&gm.levelTimer().timerText, "TimerText"}, {&gm.payout().coinsText, "CoinsText"}, {&gm.loadingText, "LoadingText"},
             {&gm.payout().rewardCashText, "Reward"}, {&gm.payout().timebonusText, "TimeBonus"}, {&gm.payout().moodBonusText, "MoodBonus"},
             {&gm.payout().penalityText, "Penalty"}, {&gm.payout().totalCashText, "Total"}, {&gm.payout().totalCoinsEffect, "TotalEffect"}})
        *field = TestLabel(name, &ui.transform());
    // One icon per allowed hit, named from Life0 upwards, so the number of icons follows
    // kHitsAllowed.
    for (int i = 0; i < GameManager::kHitsAllowed; ++i)
        gm.lives.emplace_back(GameObject::Create("Life" + std::to_string(i), &ui.transform()));
    // Three hidden messages, Complete0 to Complete2.
    for (int i = 0; i < 3; ++i) gm.levelCompleteMessage.emplace_back(HiddenPanel("Complete" + std::to_string(i), &ui.transform()));
    return gm;
}

}  // namespace cabbie::testkit
