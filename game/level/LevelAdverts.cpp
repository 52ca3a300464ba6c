#include "game/level/LevelAdverts.h"

namespace cabbie {

namespace {
// The one advert manager of the run (it survives scene loads).
LevelAdverts* registered = nullptr;
}  // namespace

LevelAdverts* LevelAdverts::Instance() { return registered; }
void LevelAdverts::Register(LevelAdverts* manager) { registered = manager; }
void LevelAdverts::Unregister(LevelAdverts* manager) {
    if (registered == manager) registered = nullptr;
}

}  // namespace cabbie
