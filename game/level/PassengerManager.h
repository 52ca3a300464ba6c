#pragma once
// Seats the passenger models inside the taxi at start, hidden, under its "PassengerTarget"
// point; boarding shows the one that belongs to the ride.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace cabbie {

class PassengerManager : public Component {
public:
    std::vector<Template> passengerNew;
    void Start() override;
};

}  // namespace cabbie
