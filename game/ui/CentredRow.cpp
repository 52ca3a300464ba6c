/*
 * Re-centres the active children that have a RectTransform on each LateUpdate, so showing or
 * hiding one opens or closes its gap.
 */
#include "game/ui/CentredRow.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace cabbie::ui {

void CentredRow::LateUpdate() {
    std::vector<RectTransform*> shown;
    for (Transform* child : transform().children())
        if (child->gameObject().activeSelf())
            if (auto* rect = child->gameObject().GetComponent<RectTransform>()) shown.push_back(rect);
    // The empty test stops size() - 1 from wrapping to a huge value; two children at pitch 150 get
    // -75 and 75.
    const float first = -0.5f * pitch * static_cast<float>(shown.empty() ? 0 : shown.size() - 1);
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i]->anchoredPosition = {first + pitch * static_cast<float>(i), 0.0f};
}

}  // namespace cabbie::ui
