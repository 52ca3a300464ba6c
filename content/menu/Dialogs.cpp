// The menu's small dialogs: quit, the offer of the next level for a video
// and its three answers, and the note shown while an interstitial advert opens.
#include "content/menu/MenuParts.h"
#include "game/menu/MainMenuManager.h"

namespace cabbie::menu {
namespace {

// A notice with one OK button that closes it.
Ref<GameObject> Notice(GameObject& canvas, const std::string& name, const std::string& titleKey, const std::string& bodyKey) {
    return MenuDialog(name, canvas, {1000.0f, 420.0f}, titleKey, bodyKey,
                      {Answer("OkButton", "dialog.ok", {0.0f, -120.0f}, {300.0f, 110.0f}, {}, true, true)})
        .panel;
}

}  // namespace

void BuildDialogs(GameObject& canvas, MenuParts& parts) {
    MainMenuManager& menu = parts.menu;
    MenuDialog("ExitPanel", canvas, {1000.0f, 460.0f}, "exit.title", "exit.body",
               {Answer("NoButton", "exit.no", {-220.0f, -120.0f}, {360.0f, 120.0f},
                       On(menu, [](MainMenuManager& m) { m.Exit_NoClick(); }), false, true),
                Answer("YesButton", "exit.yes", {220.0f, -120.0f}, {360.0f, 120.0f},
                       On(menu, [](MainMenuManager& m) { m.ExitYesClick(); }))});

    ui::DialogButton watch = Answer("WatchButton", "video.watch", {220.0f, -120.0f}, {360.0f, 120.0f},
                                    On(menu, [](MainMenuManager& m) { m.WatchVideoToUnlockLevel(); }), false);
    watch.colour = ui::kMagenta;
    menu.levelVideoAdPanel =
        MenuDialog(
            "LevelVideoAdPanel", canvas, {1000.0f, 460.0f}, "video.title", "video.body",
            {watch, Answer("CancelButton", "video.cancel", {-220.0f, -120.0f}, {340.0f, 120.0f}, {}, false, true)})
            .panel;
    menu.videoNotAvailablePanel = Notice(canvas, "VideoNotAvailablePanel", "video.title", "video.notAvailable");
    menu.internetNotAvailable = Notice(canvas, "InternetNotAvailable", "video.title", "video.noInternet");
    menu.rewardGranted = Notice(canvas, "RewardGranted", "video.title", "video.granted");

    menu.adLoadingPanel = MenuDialog("AdLoadingPanel", canvas, {900.0f, 260.0f}, "ad.menuLoading", "").panel;
}

}  // namespace cabbie::menu
