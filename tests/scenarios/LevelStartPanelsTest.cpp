// A level's first start shows its panels one after the other: the controls choice with one
// scheme lit and no HUD button under it, then the call; the tutorial boxes leave the pause,
// view and reset buttons free.
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "tests/scenarios/UiLevelFixture.h"

namespace cabbie::scenarios {
namespace {

class LevelStartPanels : public UiLevelTest {
protected:
    UiRect Rect(const std::string& path) {
        GameObject* g = GameObject::Find(path);
        EXPECT_TRUE(g && g->activeInHierarchy()) << path;
        return g ? g->GetComponent<RectTransform>()->screenRect() : UiRect{};
    }
    static bool Overlap(const UiRect& a, const UiRect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }
    int LitFaces(const std::array<Ref<Image>, 5>& faces, const ControlsManager& c) {
        int lit = 0;
        for (const Ref<Image>& f : faces) lit += f && f->sprite == c.highlighter;
        return lit;
    }
};

TEST_F(LevelStartPanels, TheControlsChoiceComesFirstWithOneSchemeLitThenTheCallRings) {
    StartLevel(0, true);
    ControlsManager& controls = *FindObjectOfType<ControlsManager>();
    ASSERT_TRUE(RunUntil([&] { return Shown(controls.controlsPanel); }, 5.0)) << "no controls choice";
    EXPECT_EQ(LitFaces(controls.buttonsInStart, controls), 1);
    world.Run(20.0, kFrame);  // longer than the call's delay
    EXPECT_FALSE(Shown(gm->startMessageAndCallPanel)) << "the call rang over the choice";
    for (const Ref<GameObject>& button : {gm->seatBeltBtn, gm->cameraBtn, gm->ResetButton, gm->pauseBtn}) {
        ASSERT_TRUE(button);
        EXPECT_FALSE(button->activeInHierarchy()) << button->name() << " lies under the choice";
    }

    Click("Canvas_controls/ControlsPanel/Card/ControlsRow/Scheme1");
    EXPECT_EQ(LitFaces(controls.buttonsInStart, controls), 1) << "choosing moves the light";
    EXPECT_EQ(LitFaces(controls.controlButtons, controls), 1);
    Click("Canvas_controls/ControlsPanel/Card/DoneButton");
    EXPECT_TRUE(Shown(gm->gamePlayAllUi)) << "the HUD is back";
    EXPECT_TRUE(RunUntil([&] { return Shown(gm->startMessageAndCallPanel); }, 10.0)) << "no call after the choice";
}

TEST_F(LevelStartPanels, TutorialBoxesLeaveTheButtonColumnAndTheCornerControlsFree) {
    StartLevel(0);
    for (const Ref<GameObject>& box : {tutorials->tutorialPanelForMap, tutorials->tutorialPanelForTimer}) {
        ASSERT_TRUE(box);
        box->SetActive(true);
        world.Frame(kFrame);
        const UiRect card = box->transform().Find("Card")->gameObject().GetComponent<RectTransform>()->screenRect();
        for (const char* covered : {"HUD/PauseButton", "HUD/CameraButton", "HUD/ResetButton", "HUD/SeatBeltButton",
                                    "Controls/Pedals/GasButton", "Controls/Pedals/BrakeButton",
                                    "Controls/SteerButtons/LeftButton", "Controls/SteerButtons/RightButton"})
            EXPECT_FALSE(Overlap(card, Rect(std::string("Canvas_controls/") + covered))) << box->name() << " covers " << covered;
        box->SetActive(false);
    }
}

// The banners a level shows for a few seconds while the player drives (the route message, the
// parking warning, the passenger and rival messages) cover no button and none of the hit icons,
// on a wide screen, a squarer small one and a 16:10 tablet.
TEST_F(LevelStartPanels, TheDrivingBannersCoverNoButtonAndNoHitIcon) {
    StartLevel(0);
    Click("Canvas_controls/CallPanel/AcceptButton");
    std::vector<std::string> covered = {"HUD/PauseButton", "HUD/CameraButton", "HUD/ResetButton",
                                        "HUD/SeatBeltButton", "HUD/MiniMap", "HUD/Coins"};
    for (int i = 0; i < GameManager::kHitsAllowed; ++i) covered.push_back("HUD/Hits/Hit" + std::to_string(i));
    for (Vector2 screen : {Vector2{1280.0f, 720.0f}, Vector2{800.0f, 480.0f}, Vector2{1920.0f, 1200.0f}}) {
        ui.SetScreenSize(screen);
        for (const Ref<GameObject>& banner : {gm->warningMessageObject, gm->wrongParkingSign, gm->wrongParkingSign2,
                                              gm->MidAndCompleteMessagePanel, gm->AiMessagePanel}) {
            ASSERT_TRUE(banner);
            banner->SetActive(true);
            world.Frame(kFrame);
            const UiRect shown = banner->GetComponent<RectTransform>()->screenRect();
            for (const std::string& button : covered)
                EXPECT_FALSE(Overlap(shown, Rect("Canvas_controls/" + button)))
                    << banner->name() << " covers " << button << " at " << screen.x << "x" << screen.y;
            banner->SetActive(false);
        }
    }
}

}  // namespace
}  // namespace cabbie::scenarios
