// The loading screen before a level: the skyline, the counter climbing to 100, and a row of
// five bars that fill one after another while the load waits.
#include "content/menu/MenuParts.h"
#include "content/texts/GameTexts.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/CustomAnimationManager.h"
#include "game/menu/MainMenuManager.h"

namespace cabbie::menu {

void BuildLoadingScreen(GameObject& canvas, MenuParts& parts) {
    MainMenuManager& menu = parts.menu;
    GameObject& page = Page("LoadingPanel", canvas, parts.art.skyline, false);
    // Fills while the screen is up, from empty each time it shows.
    CustomAnimationManager& filling = page.AddComponent<CustomAnimationManager>();
    // Over the coin chip and every dialog: nothing is pressable while the level loads.
    ui::MakeFullPanel("Dark", page, ui::WithAlpha(ui::kShade, 0.55f));
    ui::MakeLabel("Title", page, At({0.0f, 170.0f}, {1000.0f, 130.0f}), MenuWords("loading.title"),
                  ui::text::kLoadingTitle, TextAnchor::MiddleCenter, ui::kYellow);
    // The number and its sign in one label, ordered as each language writes them.
    Text& counter = ui::MakeLabel("Counter", page, At({0.0f, 10.0f}, {520.0f, 130.0f}), "", 110);
    texts::Localize(counter, "loading.percentValue", {startup::NumberArg("percent", 0)});
    menu.loadingText = counter;

    GameObject& row = ui::MakeWidget("Bars", page, At({0.0f, -150.0f}, {1000.0f, 60.0f}));
    for (int i = 0; i < 5; ++i) {
        const float x = (static_cast<float>(i) - 2.0f) * 200.0f;
        Image& track = ui::Shape("Track" + std::to_string(i), row, At({x, 0.0f}, {170.0f, 34.0f}),
                                      ui::WithAlpha(ui::kTrack, 0.15f), 17.0f);
        Image& bar = ui::MakeFullPanel("Fill", track.gameObject(), ui::kYellow);
        bar.type = Image::Type::Filled;
        bar.fillMethod = Image::FillMethod::Horizontal;
        bar.fillOrigin = Image::kLeft;
        bar.setFillAmount(0.0f);
        bar.raycastTarget = false;
        filling.fillingImage.emplace_back(bar);
        // A grey dot under each bar turns yellow (its cover goes) once the bar is full.
        Image& done = ui::Shape("Done", track.gameObject(), At({0.0f, -50.0f}, {26.0f, 26.0f}, {0.5f, 0.5f}),
                                     ui::kYellow, 13.0f);
        Image& cover = ui::MakeFullPanel("Cover", done.gameObject(), ui::kGrey);
        cover.cornerRadius = 13.0f;
        cover.raycastTarget = false;
        filling.fakeImage.emplace_back(cover.gameObject());
    }
    // The row shows the counter's own value, so the bars and the number agree.
    filling.progress = [menu = Ref<MainMenuManager>(menu)] {
        const MainMenuManager* m = menu.get();
        return m ? m->loadingCounter() / 100.0f : 0.0f;
    };
    ui::MakeLabel("Tip", page, At({0.0f, 120.0f}, {1500.0f, 70.0f}, {0.5f, 0.0f}), MenuWords("loading.menuTip"), 40);
    BindLabels(page, {{"Title", "loading.title"}, {"Tip", "loading.menuTip"}});
    menu.loadingPanel = page;
}

}  // namespace cabbie::menu
