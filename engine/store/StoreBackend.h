#pragma once
// Where the progress store keeps its values. The store reads everything once when it opens
// and then writes each change through at once; the backend never has to answer single reads.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/store/StoredValue.h"

namespace cabbie {

class StoreBackend {
public:
    virtual ~StoreBackend() = default;
    virtual std::vector<std::pair<std::string, StoredValue>> LoadAll() = 0;
    // Writes one key durably. On failure returns false and fills `error`.
    virtual bool Write(std::string_view key, const StoredValue& value, std::string& error) = 0;
    // Where the values live, for messages ("memory" or a file path).
    virtual std::string Describe() const = 0;
};

}  // namespace cabbie
