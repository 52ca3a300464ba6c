#pragma once
// Moves widgets between two placements by the screen's shape: the wide one of phones and the
// narrow one of screens squarer than `narrowBelow` (4:3 and 16:10 tablets), where the bottom
// corners' controls would run into the call panel and the middle of the screen. Checked every
// frame, so a window resized or a device turned applies at once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/UiKit.h"

namespace cabbie {
class RectTransform;
}

namespace cabbie::levelui {

class NarrowScreenLayout : public Component {
public:
    float narrowBelow = 1.7f;  // width / height

    // `narrow` is used on narrow screens; the widget's placement now is its wide one.
    void Add(RectTransform& widget, const ui::Place& narrow);
    bool narrow() const { return narrow_; }
    void LateUpdate() override;

private:
    struct Entry {
        Ref<RectTransform> widget;
        ui::Place wide, narrow;
    };
    std::vector<Entry> entries_;
    bool narrow_ = false;
    bool applied_ = false;
};

}  // namespace cabbie::levelui
