/*
 * Keeps a bare pointer to the registered manager and sends the banner requests through one guarded
 * call.
 */
#include "game/level/LevelAdverts.h"

#include <exception>

#include "engine/core/Log.h"

namespace cabbie {

namespace {
// The one advert manager of the run (it survives scene loads).
LevelAdverts* registered = nullptr;
}  // namespace

LevelAdverts* LevelAdverts::Instance() { return registered; }
void LevelAdverts::Register(LevelAdverts* manager) { registered = manager; }
void LevelAdverts::Unregister(LevelAdverts* manager) {
    // A manager that leaves after another has registered must not clear the newer one.
    if (registered == manager) registered = nullptr;
}

bool LevelAdverts::Call(const std::function<void(LevelAdverts&)>& call) {
    LevelAdverts* adverts = Instance();
    if (!adverts) return false;
    try {
        call(*adverts);
    } catch (const std::exception& e) {
        Debug::LogWarning("Exception: {}", e.what());
    } catch (...) {
        Debug::LogWarning("Exception: advert call failed");
    }
    // True says that a manager was there, even if the call threw.
    return true;
}

void LevelAdverts::ShowBanners() {
    // One guarded call covers both: if the first throws, the second is skipped.
    Call([](LevelAdverts& a) {
        a.ShowBanner();
        a.ShowBanner_2();
    });
}

void LevelAdverts::HideBanners() {
    Call([](LevelAdverts& a) {
        a.HideBanner();
        a.HideBanner_2();
    });
}

}  // namespace cabbie
