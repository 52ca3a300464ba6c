/*
 * Defines the two static flags, which are shared by all instances and start false.
 */
#include "game/level/AiCarsManager.h"

namespace cabbie {

bool AiCarsManager::AnimPlayForAiTaxi = false;
bool AiCarsManager::isPassengerPicked = false;

}  // namespace cabbie
