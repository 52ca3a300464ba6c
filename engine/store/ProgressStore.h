#pragma once
// The progress store: every value the game remembers between scenes and runs. Reads come
// from memory; each change is written through to the backend at once. A key read with
// another type than it holds reads as the absent default (0, 0.0 or "").
#include <deque>
#include <initializer_list>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/store/StoreBackend.h"
#include "engine/store/ValueRules.h"

namespace cabbie {

class ProgressStore final : public EngineModule {
public:
    // A store that lives in memory only (tests, and the engine's default).
    ProgressStore();
    // `notice` (a text key, see StoreNotice.h) is shown to the player once: a damaged save set
    // aside, say. With `rules`, every loaded value outside its key's range or of the wrong
    // type is repaired, logged and written back before anything reads it.
    explicit ProgressStore(std::unique_ptr<StoreBackend> backend, std::string notice = {},
                           const ValueRules* rules = nullptr);

    std::int32_t GetInt(std::string_view key, std::int32_t absent = 0) const;
    float GetFloat(std::string_view key, float absent = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view absent = {}) const;
    bool HasKey(std::string_view key) const;
    // Every key with its value, in key order.
    std::vector<std::pair<std::string, StoredValue>> Values() const;

    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    // Writes several keys as one change: after a crash or a failed write the file holds all
    // of them or none (a payout and the progress it pays for, say).
    void SetTogether(std::span<const KeyedValue> values);
    void SetTogether(std::initializer_list<KeyedValue> values) { SetTogether(std::span(values.begin(), values.size())); }

    // Tries again to write what failed before (the game calls it when it quits).
    void Flush();

    // Reads an int key as an index into a table of `tableSize` entries. A stored value outside
    // 0..tableSize-1 is clamped into it and a warning logged once per key, so a bad save
    // cannot make the game read past a table.
    int GetIndex(std::string_view key, int tableSize);

    // The oldest notice for the player not yet shown (a text key), or empty.
    const std::string& notice() const;
    void ClearNotice();
    // True while some values could not be written; they stay in memory and are written again
    // with the next write, or at Flush.
    bool savingFailed() const { return !unsaved_.empty(); }
    const StoreBackend& backend() const { return *backend_; }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    const StoredValue* Find(std::string_view key) const;
    void ApplyRules(const ValueRules& rules, std::vector<KeyedValue> mistyped);
    void Put(std::string_view key, StoredValue value);
    // Writes `changed` keys and every key that failed before, as one batch.
    void Save(std::span<const std::string_view> changed);

    std::unique_ptr<StoreBackend> backend_;
    std::unordered_map<std::string, StoredValue, Hash, std::equal_to<>> values_;
    std::set<std::string, std::less<>> clampedKeys_;
    std::set<std::string, std::less<>> unsaved_;
    std::deque<std::string> notices_;
};

}  // namespace cabbie
