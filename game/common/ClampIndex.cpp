/*
 * Forces an index into a table's range, warning when it has to change it.
 */
#include "game/common/ClampIndex.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace cabbie {

int ClampIndex(int value, int tableSize, std::string_view table) {
    // An empty table has no valid index, so callers must test for that before using this 0.
    if (tableSize <= 0) return 0;
    const int clamped = std::clamp(value, 0, tableSize - 1);
    if (clamped != value) Debug::LogWarning("Index {} is outside the {} table (0 to {}); using {}", value, table, tableSize - 1, clamped);
    return clamped;
}

}  // namespace cabbie
