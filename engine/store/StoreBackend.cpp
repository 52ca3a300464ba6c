/*
 * Sends a batch through Write in order, stopping at the first failure.
 */
#include "engine/store/StoreBackend.h"

namespace cabbie {

bool StoreBackend::WriteBatch(std::span<const KeyedValue> values, std::string& error) {
    for (const auto& v : values)
        if (!Write(v.key, v.value, error)) return false;
    // An empty batch also succeeds, with `error` untouched.
    return true;
}

}  // namespace cabbie
