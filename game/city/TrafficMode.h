#pragma once
// What a traffic node tells the cars reaching it.
namespace cabbie {

enum class TrafficMode { Go = 1, Wait = 2, Stop = 3 };

}  // namespace cabbie
