/*
 * Holds values in an ordered map; writing a key again replaces its value, and no write reports
 * failure.
 */
#include "engine/store/MemoryBackend.h"

namespace cabbie {

std::vector<std::pair<std::string, StoredValue>> MemoryBackend::LoadAll() {
    return {values_.begin(), values_.end()};
}

bool MemoryBackend::Write(std::string_view key, const StoredValue& value, std::string&) {
    values_.insert_or_assign(std::string(key), value);
    return true;
}

}  // namespace cabbie
