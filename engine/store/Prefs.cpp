/*
 * Looks up the current engine's store anew on each call.
 */
#include "engine/store/Prefs.h"

#include "engine/core/Engine.h"

namespace cabbie {

ProgressStore& Prefs::Store() { return Engine::Current().EnsureModule<ProgressStore>(); }

}  // namespace cabbie
