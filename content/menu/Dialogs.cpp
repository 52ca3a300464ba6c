// The menu's small dialogs: quit, the driving test, the offer of the next level for a video
// and its three answers, and the note shown while an interstitial advert opens.
#include "content/menu/MenuParts.h"
#include "game/menu/MainMenuManager.h"

namespace cabbie::menu {
namespace {

// A notice with one OK button that closes it.
Ref<GameObject> Notice(GameObject& canvas, const std::string& name, const std::string& titleKey, const std::string& bodyKey) {
    // Dialog hands back the panel and, through this pointer, the card inside it. The button goes
    // on the card, while closing acts on the whole panel.
    GameObject* card = nullptr;
    GameObject& panel = Dialog(name, canvas, {1000.0f, 420.0f}, titleKey, bodyKey, &card);
    levelui::MainButton("OkButton", *card, At({0.0f, -120.0f}, {300.0f, 110.0f}), MenuWords("dialog.ok"),
                        Switch({Ref<GameObject>(panel)}, {}));
    return panel;
}

}  // namespace

// The coming-soon panel is read from the menu while the test dialog is built, so it must exist
// before this call. Each finished dialog is stored in the menu, except the quit dialog, which is
// reached by its own buttons.
void BuildDialogs(GameObject& canvas, MenuParts& parts) {
    MainMenuManager& menu = parts.menu;
    // Every Dialog call below overwrites this pointer, so a dialog's buttons have to be added
    // before the next dialog is made.
    GameObject* card = nullptr;

    GameObject& exit = Dialog("ExitPanel", canvas, {1000.0f, 460.0f}, "exit.title", "exit.body", &card);
    const Ref<GameObject> exitRef(exit);
    levelui::RoundButton("NoButton", *card, At({-220.0f, -120.0f}, {360.0f, 120.0f}), MenuWords("exit.no"),
                         [m = Ref<MainMenuManager>(menu), exitRef] {
                             // The click comes long after this function has returned, so both
                             // targets are held as Refs and tested. The panel closes even if the
                             // manager is gone.
                             if (MainMenuManager* mm = m.get()) mm->Exit_NoClick();
                             if (GameObject* p = exitRef.get()) p->SetActive(false);
                         });
    levelui::MainButton("YesButton", *card, At({220.0f, -120.0f}, {360.0f, 120.0f}), MenuWords("exit.yes"),
                        On(menu, [](MainMenuManager& m) { m.ExitYesClick(); }));

    GameObject& test = Dialog("DrivingTestPanel", canvas, {1100.0f, 460.0f}, "drivingTest.title", "drivingTest.body", &card);
    // The theory test is not in this build yet: taking it shows the coming-soon notice.
    levelui::MainButton("TakeTestButton", *card, At({220.0f, -120.0f}, {400.0f, 120.0f}), MenuWords("drivingTest.start"),
                        Switch({Ref<GameObject>(test)}, {menu.comingSoonPanel}));
    levelui::RoundButton("LaterButton", *card, At({-220.0f, -120.0f}, {340.0f, 120.0f}), MenuWords("drivingTest.later"),
                         Switch({Ref<GameObject>(test)}, {}));
    menu.drivingTestPanel = test;

    GameObject& video = Dialog("LevelVideoAdPanel", canvas, {1000.0f, 460.0f}, "video.title", "video.body", &card);
    // Unlike Cancel, this button hides nothing itself; what happens to the panel is left to the
    // manager.
    levelui::RoundButton("WatchButton", *card, At({220.0f, -120.0f}, {360.0f, 120.0f}), MenuWords("video.watch"),
                         On(menu, [](MainMenuManager& m) { m.WatchVideoToUnlockLevel(); }), ui::kMagenta);
    levelui::RoundButton("CancelButton", *card, At({-220.0f, -120.0f}, {340.0f, 120.0f}), MenuWords("video.cancel"),
                         Switch({Ref<GameObject>(video)}, {}));
    menu.levelVideoAdPanel = video;
    // The three answers share one title and differ in their body text, and each is closed by its
    // own OK button.
    menu.videoNotAvailablePanel = Notice(canvas, "VideoNotAvailablePanel", "video.title", "video.notAvailable");
    menu.internetNotAvailable = Notice(canvas, "InternetNotAvailable", "video.title", "video.noInternet");
    menu.rewardGranted = Notice(canvas, "RewardGranted", "video.title", "video.granted");

    // No button is added, so the player can't dismiss it from here; it has to be closed through
    // the menu's reference.
    GameObject& ad = Dialog("AdLoadingPanel", canvas, {900.0f, 260.0f}, "ad.menuLoading", "", &card);
    menu.adLoadingPanel = ad;
}

}  // namespace cabbie::menu
