#pragma once
// Keeps values only for the life of the object: tests, and play when no file can be opened.
#include <map>

#include "engine/store/StoreBackend.h"

namespace cabbie {

class MemoryBackend final : public StoreBackend {
public:
    std::vector<std::pair<std::string, StoredValue>> LoadAll() override;
    bool Write(std::string_view key, const StoredValue& value, std::string& error) override;
    std::string Describe() const override { return "memory"; }

private:
    std::map<std::string, StoredValue, std::less<>> values_;
};

}  // namespace cabbie
