// The free-coins dialogue: the hourly coins (Collect, or the time to the next ones) and the two
// videos (Watch, collected, or waiting for the first), opened from the main page's Free coins
// button. Paid coins tick up in the balance chip.
#include <string>

#include "content/menu/MenuParts.h"
#include "content/texts/GameTexts.h"
#include "engine/store/Prefs.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/MenuAdverts.h"
#include "game/rewards/CoinAddingAnimMenu.h"
#include "game/rewards/FreeCoinsScript.h"
#include "game/rewards/FreeCoinsUI.h"

namespace cabbie::menu {
namespace {

using startup::NumberArg;

// Builds a card of three columns and wires it to the FreeCoinsUI and FreeCoinsScript, which live
// on a separate "FreeCoins" object and not under the dialog. That object is created inactive, has
// its fields filled while the columns are built, and is switched on last. The button and captions
// of a column share one spot, so a state is shown by switching objects on and off. The notice
// panels and the cash text come from parts, and the main page's button is looked up by path, so
// all of these must exist before BuildFreeCoinsDialog runs.
Text& Caption(GameObject& parent, const std::string& name, Vector2 at, const std::string& key,
              startup::TextArgs args = {}, Vector4 colour = ui::kWhite) {
    Text& label = ui::MakeLabel(name, parent, At(at, {420.0f, 70.0f}), "", 38, TextAnchor::MiddleCenter, colour);
    texts::Localize(label, key, std::move(args));
    return label;
}

// The coins argument only feeds the printed amount; nothing here pays it. The returned face is the
// parent for the column's buttons and captions, so their places count from its centre.
GameObject& Column(GameObject& card, const std::string& name, float x, int coins, const MenuParts& parts) {
    Image& face = ui::RoundPanel(name, card, At({x, -10.0f}, {440.0f, 460.0f}), ui::kButton);
    face.raycastTarget = false;
    ui::MakePicture("Coin", face.gameObject(), At({0.0f, 120.0f}, {130.0f, 130.0f}), parts.art.coin);
    Caption(face.gameObject(), "Amount", {0.0f, 10.0f}, "coins.count", {NumberArg("coins", coins)}, ui::kYellow);
    return face.gameObject();
}

// A state of a column's button: the yellow one to press, a video button, or a quiet caption.
GameObject& Action(GameObject& column, const std::string& name, const std::string& key, std::function<void()> onClick,
                   bool video = false) {
    // The same height as the captions made by Quiet, so two active states of one column would
    // overlap.
    const ui::Place place = At({0.0f, -150.0f}, {380.0f, 120.0f});
    Button& b = video ? ui::RoundButton(name, column, place, MenuWords(key), std::move(onClick), ui::kMagenta)
                      : ui::MainButton(name, column, place, MenuWords(key), std::move(onClick));
    // MenuWords supplies the first words; Localize ties the button to the key so that it follows a
    // change of language.
    texts::Localize(b, key);
    return b.gameObject();
}

// Pass label when the text itself must be rewritten later, as the hourly wait is; the returned
// object only serves to show or hide it.
GameObject& Quiet(GameObject& column, const std::string& name, const std::string& key, Text** label = nullptr) {
    Text& t = Caption(column, name, {0.0f, -150.0f}, key, {}, ui::kGrey);
    if (label) *label = &t;
    return t.gameObject();
}

}  // namespace

void BuildFreeCoinsDialog(GameObject& canvas, MenuParts& parts) {
    GameObject* card = nullptr;
    GameObject& dialog = ui::ModalPanel("FreeCoinsDialogue", canvas, {1500.0f, 760.0f}, &card, ui::kCard);
    texts::Localize(ui::CardTitle(*card, "", 310.0f), "main.freeCoins");

    GameObject& root = GameObject::Create("FreeCoins");
    // Inactive while it is being filled, so the components added below do not wake with empty
    // fields.
    root.SetActive(false);
    auto& script = root.AddComponent<FreeCoinsScript>();
    auto& free = root.AddComponent<FreeCoinsUI>();
    free.FreeCoinsssScript = script;
    free.FreeCoinsDialogue = dialog;
    free.hasInternet = parts.menu.hasInternet;
    // This and the next panel are made by BuildDialogs, which therefore has to run first.
    free.videoNotAvailable = parts.menu.videoNotAvailablePanel;
    free.InternetMsg = parts.menu.internetNotAvailable;
    // Without an advert manager in this run the videos report themselves unavailable.
    if (MenuAdverts::Instance())
        free.rewardedAdShowMenu = [](int counter) {
            // Looked up again at each call, since the manager found while building may be gone by
            // then.
            if (MenuAdverts* adverts = MenuAdverts::Instance()) adverts->RewardedAdShow_Menu(counter);
        };

    // The balance chip ticks up whenever coins are paid here; it sleeps until then.
    auto& count = root.AddComponent<CoinAddingAnimMenu>();
    count.setEnabled(false);
    count.txt = parts.menu.cashText;
    free.CoinAddingAnimAnimations = count;

    // Columns are 440 wide and 480 apart, which leaves gaps of 40; the outer edges lie at -700 and
    // 700 on a card 1500 wide.
    GameObject& hourly = Column(*card, "Hourly", -480.0f, FreeCoinsScript::kCoins, parts);
    free.CollectFreeCoinBtn = Action(hourly, "CollectButton", "free.collect", On(free, [](FreeCoinsUI& f) { f.GetFreeCoinsRewards(); }));
    Text* wait = nullptr;
    free.CollectFreeCoinWaitingBtn = Quiet(hourly, "Waiting", "free.next", &wait);
    free.TimeShow = *wait;

    GameObject& first = Column(*card, "Video1", 0.0f, 500, parts);
    // Both videos share one handler and are told apart by its argument, 0 here and 1 in the second
    // column.
    free.WatchVideoCoinBtn1 = Action(first, "WatchButton", "free.video", On(free, [](FreeCoinsUI& f) { f.RewardedAdShow_1(0); }), true);
    free.WatchVideoCoincollected1 = Quiet(first, "Collected", "free.collected");
    free.WatchVideoCoincollected1->SetActive(false);

    GameObject& second = Column(*card, "Video2", 480.0f, 1000, parts);
    free.WatchVideoCoinBtn2 = Action(second, "WatchButton", "free.video", On(free, [](FreeCoinsUI& f) { f.RewardedAdShow_1(1); }), true);
    // The second column starts on its waiting caption: Watch and Collected are hidden, and Waiting
    // is left active.
    free.WatchVideoCoinBtn2->SetActive(false);
    free.WatchVideoCoinWaitingBtn2 = Quiet(second, "Waiting", "free.afterFirst");
    free.WatchVideoCoincollected2 = Quiet(second, "Collected", "free.collected");
    free.WatchVideoCoincollected2->SetActive(false);
    // Under the collected mark: the time until both videos start again.
    free.VideoTimeShow = Caption(*free.WatchVideoCoincollected2, "ResetIn", {0.0f, -60.0f}, "free.next", {}, ui::kGrey);

    Button& close = ui::RoundButton("CloseButton", *card, At({0.0f, -318.0f}, {300.0f, 96.0f}), MenuWords("dialog.ok"),
                                    On(free, [](FreeCoinsUI& f) { f.FreeCoins_CrossBtn_Click(); }));
    texts::Localize(close, "dialog.ok");

    free.rewardGrantedPanel =
        MenuDialog("FreeCoinsGranted", canvas, {1000.0f, 420.0f}, "main.freeCoins", "free.granted",
                   {Answer("OkButton", "dialog.ok", {0.0f, -120.0f}, {300.0f, 110.0f},
                           On(free, [](FreeCoinsUI& f) { f.RewardGranted(); }))})
            .panel;

    // If the path finds no button, the dialog is still built but nothing here opens it, so keep
    // these names in step with the main page.
    if (Transform* t = canvas.transform().Find("MenuPanel/FreeCoinsButton"))
        if (Button* b = t->gameObject().GetComponent<Button>())
            b->onClick.AddListener(On(free, [](FreeCoinsUI& f) { f.FreeCoinsBtn_Click(); }));
    // Has to stay after the last field assignment, because this is where the scripts wake.
    root.SetActive(true);
}

}  // namespace cabbie::menu
