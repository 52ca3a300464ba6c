#pragma once
// The two things game components do most with the scene objects they hold: show or hide one,
// and write a label. A reference to an object the scene has destroyed (or never set) is skipped.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace cabbie {

inline void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* g = object.get()) g->SetActive(shown);
}

inline void SetText(const Ref<Text>& label, const std::string& value) {
    if (Text* text = label.get()) text->text = value;
}

}  // namespace cabbie
