#include "game/menu/MenuAdverts.h"

namespace cabbie {

namespace {
// The one advert manager of the run (it survives scene loads), as the game names it.
MenuAdverts* registered = nullptr;
}  // namespace

MenuAdverts* MenuAdverts::Instance() { return registered; }
void MenuAdverts::Register(MenuAdverts* manager) { registered = manager; }
void MenuAdverts::Unregister(MenuAdverts* manager) {
    if (registered == manager) registered = nullptr;
}

}  // namespace cabbie
