#include "game/startup/MaterialManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/startup/DeviceTier.h"

namespace cabbie::startup {

void MaterialManager::OnEnable() {
    MeshRenderer* objectRender = gameObject().GetComponent<MeshRenderer>();
    if (!objectRender) return;
    const auto& chosen = StoredDeviceTier() == DeviceTier::High ? standardMaterial : simpleMaterial;
    if (chosen) objectRender->setMaterial(chosen);
}

}  // namespace cabbie::startup
