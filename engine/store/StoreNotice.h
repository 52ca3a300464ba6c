#pragma once
// What the store tells the player, as keys of the game's text tables (the store itself
// holds no player-facing words).
#include <string_view>

namespace cabbie::StoreNotice {

// The save could not be read; it was kept aside and a new game started.
inline constexpr std::string_view kDamaged = "notice.saveDamaged";
// No progress file can be opened or made: this run plays from memory.
inline constexpr std::string_view kUnavailable = "notice.saveUnavailable";
// The save was loaded from a folder that cannot be written: changes will not be kept.
inline constexpr std::string_view kReadOnly = "notice.saveReadOnly";
// A write failed (disk full, I/O error, file taken away); the game tries again later.
inline constexpr std::string_view kWriteFailed = "notice.saveFailed";

}  // namespace cabbie::StoreNotice
