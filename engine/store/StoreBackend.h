#pragma once
// Where the progress store keeps its values. The store reads everything once when it opens
// and then writes each change through at once; the backend never has to answer single reads.
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/store/StoredValue.h"

namespace cabbie {

struct KeyedValue {
    std::string key;
    StoredValue value;
};

class StoreBackend {
public:
    virtual ~StoreBackend() = default;
    virtual std::vector<std::pair<std::string, StoredValue>> LoadAll() = 0;
    // Rows LoadAll passed over because their type tag and their stored kind disagree (a real
    // number in an int row, an int past 32 bits, an unknown tag), each as it was stored: a real
    // as float, text as string. The store decides what becomes of them.
    virtual std::vector<KeyedValue> TakeMistypedRows() { return {}; }
    // Writes one key durably. On failure returns false and fills `error`.
    virtual bool Write(std::string_view key, const StoredValue& value, std::string& error) = 0;
    // Writes every value or none of them, even if the process dies half-way. This fallback,
    // for backends without transactions, writes them one by one.
    virtual bool WriteBatch(std::span<const KeyedValue> values, std::string& error);
    // True when the backend lost what it had written (its file was deleted or moved away while
    // the game ran) and a batch of every value is needed to make it whole again.
    virtual bool NeedsEveryValue() { return false; }
    // Where the values live, for messages ("memory" or a file path).
    virtual std::string Describe() const = 0;
};

}  // namespace cabbie
