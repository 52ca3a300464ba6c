#pragma once
// A volume on the route of a level: on Career level 2 it shows a warning banner for 4 s; on
// levels 2 and 5 it closes a waypoint of the minimap route.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cabbie {

class Text;

class MessageManager : public Component {
public:
    Ref<GameObject> warningMessageObject;
    std::string warningMessageString;
    Ref<Text> warningMessage;
    int wayPointIdToDisable = -1;

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace cabbie
