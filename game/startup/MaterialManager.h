#pragma once
// Each time its object is shown, gives its mesh the full material on a high-tier device and
// the simple one on any other.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace cabbie::startup {

class MaterialManager : public Component {
public:
    std::shared_ptr<Material> standardMaterial, simpleMaterial;

    void OnEnable() override;
};

}  // namespace cabbie::startup
