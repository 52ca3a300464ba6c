/*
 * Takes the engine's next instance id, or 0 without an engine.
 */
#include "engine/core/Object.h"

#include "engine/core/Engine.h"

namespace cabbie {

Object::Object() {
    Engine* engine = Engine::TryCurrent();
    instanceId_ = engine ? engine->NextInstanceId() : 0;
}

}  // namespace cabbie
