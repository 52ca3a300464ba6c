#pragma once
// The progress store: every value the game remembers between scenes and runs. Reads come
// from memory; each change is written through to the backend at once. A key read with
// another type than it holds reads as the absent default (0, 0.0 or "").
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/store/StoreBackend.h"

namespace cabbie {

class ProgressStore final : public EngineModule {
public:
    // A store that lives in memory only (tests, and the engine's default).
    ProgressStore();
    // `notice` is shown to the player once (a damaged save set aside, say).
    explicit ProgressStore(std::unique_ptr<StoreBackend> backend, std::string notice = {});

    std::int32_t GetInt(std::string_view key, std::int32_t absent = 0) const;
    float GetFloat(std::string_view key, float absent = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view absent = {}) const;
    bool HasKey(std::string_view key) const;
    // Every key with its value, in key order.
    std::vector<std::pair<std::string, StoredValue>> Values() const;

    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // Reads an int key as an index into a table of `tableSize` entries. A stored value outside
    // 0..tableSize-1 is clamped into it and a warning logged once per key, so a bad save
    // cannot make the game read past a table.
    int GetIndex(std::string_view key, int tableSize);

    const std::string& notice() const { return notice_; }
    void ClearNotice() { notice_.clear(); }
    // True while some values could not be written; they stay in memory and are written again
    // with the next write that succeeds.
    bool savingFailed() const { return !unsaved_.empty(); }
    const StoreBackend& backend() const { return *backend_; }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    const StoredValue* Find(std::string_view key) const;
    void Put(std::string_view key, StoredValue value);

    std::unique_ptr<StoreBackend> backend_;
    std::unordered_map<std::string, StoredValue, Hash, std::equal_to<>> values_;
    std::set<std::string, std::less<>> clampedKeys_;
    std::set<std::string, std::less<>> unsaved_;
    std::string notice_;
};

}  // namespace cabbie
