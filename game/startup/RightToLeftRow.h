#pragma once
// A row of icon and text that reads right to left in a right-to-left language (Arabic): its
// children's places are mirrored across the row, and left-aligned text becomes right-aligned,
// whenever the game language switches, at once. In every other language the row is as built.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace cabbie::startup {

class RightToLeftRow : public Component {
public:
    bool mirrored() const { return mirrored_; }
    void Apply();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Place {
        Ref<RectTransform> rect;
        Vector2 anchorMin, anchorMax, pivot, position;
    };
    std::vector<Place> built_;  // the children as laid out, read on first use
    bool read_ = false;
    bool mirrored_ = false;
    int subscription_ = 0;
};

}  // namespace cabbie::startup
