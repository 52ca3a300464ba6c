/*
 * Finds the input module through the current engine, which keeps Engine.h out of the header.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"

namespace cabbie {

InputModule& Input::module() { return Engine::Current().EnsureModule<InputModule>(); }

}  // namespace cabbie
