// A level's first start shows its panels one after the other: the controls choice with one
// scheme lit and no HUD button under it, then the call; the tutorial boxes leave the pause,
// view and reset buttons free.
#include <string>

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

}  // namespace
}  // namespace cabbie::scenarios
