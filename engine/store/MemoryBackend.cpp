/*
 * Serves a store from a sorted map in memory: a write replaces the value under its key, always
 * reports success and leaves the error text untouched.
 */
#include "engine/store/MemoryBackend.h"

namespace cabbie {

// Should `values` repeat a key, the map keeps the first one.
MemoryBackend::MemoryBackend(std::vector<std::pair<std::string, StoredValue>> values, std::string description,
                             std::vector<KeyedValue> mistyped)
    : values_(std::make_move_iterator(values.begin()), std::make_move_iterator(values.end())),
      description_(std::move(description)),
      mistyped_(std::move(mistyped)) {}

// Hands out copies in key order, so the map still holds everything afterwards.
std::vector<std::pair<std::string, StoredValue>> MemoryBackend::LoadAll() {
    return {values_.begin(), values_.end()};
}

bool MemoryBackend::Write(std::string_view key, const StoredValue& value, std::string&) {
    values_.insert_or_assign(std::string(key), value);
    return true;
}

bool MemoryBackend::WriteBatch(std::span<const KeyedValue> values, std::string&) {
    for (const auto& v : values) values_.insert_or_assign(v.key, v.value);
    return true;
}

}  // namespace cabbie
