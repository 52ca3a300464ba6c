#pragma once
// Keeps values only for the life of the object: tests, and play when no file can be opened
// (or when the save can only be read).
#include <map>

#include "engine/store/StoreBackend.h"

namespace cabbie {

class MemoryBackend final : public StoreBackend {
public:
    MemoryBackend() = default;
    // Starts with these values (and rows of the wrong kind, as a file would hand them over)
    // and says `description` in messages.
    MemoryBackend(std::vector<std::pair<std::string, StoredValue>> values, std::string description,
                  std::vector<KeyedValue> mistyped = {});

    std::vector<std::pair<std::string, StoredValue>> LoadAll() override;
    std::vector<KeyedValue> TakeMistypedRows() override { return std::move(mistyped_); }
    bool Write(std::string_view key, const StoredValue& value, std::string& error) override;
    bool WriteBatch(std::span<const KeyedValue> values, std::string& error) override;
    std::string Describe() const override { return description_; }

private:
    std::map<std::string, StoredValue, std::less<>> values_;
    std::string description_ = "memory";
    std::vector<KeyedValue> mistyped_;
};

}  // namespace cabbie
