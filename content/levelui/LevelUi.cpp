#include "content/levelui/LevelUi.h"

#include "content/levelui/LevelUiParts.h"
#include "engine/input/Input.h"
#include "game/level/ControlsManager.h"
#include "game/level/GameManager.h"
#include "game/level/HUDFPS.h"
#include "game/level/TutorialManager.h"
#include "game/rewards/MysteryBoxManager.h"
#include "game/startup/GameActions.h"

namespace cabbie::levelui {
namespace {

template <class T>
Ref<T> OrMade(T* given, GameObject*& holder) {
    if (given) return *given;
    if (!holder) {
        holder = &GameObject::Create("LevelUiManagers");
        holder->SetActive(false);  // woken once every field is filled
    }
    return holder->AddComponent<T>();
}

}  // namespace

LevelUi BuildLevelUi(GameManager& gm, const LevelUiOptions& options) {
    DefineGameActions(Input::module());  // the pause and view keys press their buttons
    LevelUi out;
    GameObject* managers = nullptr;
    out.tutorials = OrMade(options.tutorials, managers);
    out.controls = OrMade(options.controls, managers);
    out.fps = OrMade(options.fps, managers);
    out.boxes = OrMade(options.boxes ? options.boxes : gm.mysteryBoxInstance.get(), managers);
    if (!gm.mysteryBoxInstance) gm.mysteryBoxInstance = out.boxes;
    if (!out.boxes->gameManagerInstance) out.boxes->gameManagerInstance = gm;

    // The panel layer sorts above the driving layer: at the start its loading screen covers
    // the level, and a panel always catches the taps meant for it.
    GameObject& driving = ui::MakeCanvas("Canvas_controls", 0);
    GameObject& panels = ui::MakeCanvas("CanvasUI", 10);
    gm.Canvas_controls = driving;
    gm.CanvasUI = panels;
    out.canvasControls = driving;
    out.canvasUI = panels;

    BuildPanelLayer(gm, panels, out);
    BuildDrivingLayer(gm, driving, options, out);

    // What the box screen shows of the level's payout.
    MysteryBoxManager& boxes = *out.boxes;
    boxes.coinsTextGamePlay = gm.payout().coinsText;
    boxes.totalCoinsTextGamePlay = gm.payout().totalCashText;
    boxes.totalCoinsEffect = gm.payout().totalCoinsEffect;
    if (managers) managers->SetActive(true);
    return out;
}

}  // namespace cabbie::levelui
