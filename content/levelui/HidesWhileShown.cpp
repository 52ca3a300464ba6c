/*
 * Update switches off listed objects found active and records them in `hidden_`; OnDisable
 * switches on only those recorded.
 */
#include "content/levelui/HidesWhileShown.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace cabbie::levelui {

void HidesWhileShown::Update() {
    for (const Ref<GameObject>& other : others) {
        GameObject* g = other.get();
        if (!g || !g->activeSelf()) continue;
        g->SetActive(false);
        // An object switched back on meanwhile is hidden again but recorded once.
        if (std::none_of(hidden_.begin(), hidden_.end(), [g](const Ref<GameObject>& h) { return h.get() == g; }))
            hidden_.push_back(other);
    }
}

void HidesWhileShown::OnDisable() {
    for (const Ref<GameObject>& h : hidden_)
        if (GameObject* g = h.get()) g->SetActive(true);
    // Otherwise the next close would also show objects hidden earlier.
    hidden_.clear();
}

}  // namespace cabbie::levelui
