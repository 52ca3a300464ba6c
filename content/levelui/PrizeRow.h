#pragma once
// The row of prize slots above the chest, shared by the box screens of the menu and the level.
// Slot k shows the prize of box k (1..10); the slots that show something are centred as a
// group, so two prizes sit in the middle rather than at the left end of a row of ten.
#include "content/ui/UiKit.h"
#include "engine/core/Component.h"

namespace cabbie {
class MysteryBoxManager;
}

namespace cabbie::levelui {

class CentredRow final : public Component {
public:
    float pitch = 150.0f;  // canvas units from one slot's centre to the next

protected:
    void LateUpdate() override;
};

// Builds the row at `place` in `parent` and gives its slots to `boxes.prizes`.
void BuildPrizeRow(GameObject& parent, const ui::Place& place, MysteryBoxManager& boxes);

}  // namespace cabbie::levelui
