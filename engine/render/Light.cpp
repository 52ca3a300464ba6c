/*
 * Keeps a light listed in the render world while it is enabled; removal tolerates a missing engine
 * or world.
 */
#include "engine/render/Light.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderWorld.h"

namespace cabbie {

void Light::OnEnable() { Engine::Current().EnsureModule<RenderWorld>().Add(*this); }

void Light::OnDisable() {
    if (Engine* e = Engine::TryCurrent())
        if (auto* w = e->Module<RenderWorld>()) w->Remove(*this);
}

}  // namespace cabbie
