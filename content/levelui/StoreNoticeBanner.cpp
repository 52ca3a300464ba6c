/*
 * Shows the progress store's pending notice in a banner above the other screens, then hides it
 * after a fixed time. Create builds the hidden panel once; Update then polls the store, taking one
 * notice at a time.
 */
#include "content/levelui/StoreNoticeBanner.h"

#include "content/levelui/LevelUiTexts.h"
#include "game/ui/UiKit.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"

namespace cabbie::levelui {

StoreNoticeBanner& StoreNoticeBanner::Create() {
    // Above every screen of the game, menus and dialogs included.
    GameObject& canvas = ui::MakeCanvas("StoreNoticeCanvas", 1000);
    DontDestroyOnLoad(canvas);
    auto& banner = canvas.AddComponent<StoreNoticeBanner>();
    // Nearly opaque: it sits over the screen's own header.
    const Vector4 kBanner = ui::WithAlpha(ui::kPanel, 0.95f);
    Image& panel =
        ui::MakePanel("StoreNotice", canvas, {{0.5f, 1.0f}, {0.0f, -30.0f}, {1500.0f, 170.0f}, {0.5f, 1.0f}}, kBanner);
    banner.label = ui::MakeLabel("Text", panel.gameObject(), {{0.5f, 0.5f}, Vector2(0.0f), {1440.0f, 150.0f}}, "", 40);
    banner.panel = panel.gameObject();
    panel.gameObject().SetActive(false);
    return banner;
}

void StoreNoticeBanner::Update() {
    GameObject* shown = panel.get();
    if (!shown || !label) return;
    const double now = Time::unscaledTime();
    if (shown->activeSelf()) {
        // A banner raised at 20.0 s stays until the first frame at or past 28.0; meanwhile the
        // store is not read.
        if (now < hideAt_) return;
        shown->SetActive(false);
    }
    ProgressStore& store = Prefs::Store();
    if (store.notice().empty()) return;
    // Words may return a view of the notice key itself, so the text is copied before ClearNotice.
    label->text = std::string(Words(store.notice()));
    store.ClearNotice();
    shown->SetActive(true);
    hideAt_ = now + kShownFor;
}

}  // namespace cabbie::levelui
