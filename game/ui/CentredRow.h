#pragma once
// Lays the shown children of its widget out in one row, centred as a group at a fixed pitch,
// so two prizes of a row of ten sit in the middle rather than at its left end.
#include "engine/core/Component.h"

namespace cabbie::ui {

class CentredRow final : public Component {
public:
    float pitch = 150.0f;  // canvas units from one child's centre to the next

protected:
    void LateUpdate() override;
};

}  // namespace cabbie::ui
