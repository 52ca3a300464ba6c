#pragma once
// The store as game code reads it: Prefs::GetInt("Cash"). Acts on the current engine's
// ProgressStore (an in-memory one is made if the run opened none).
#include <string>
#include <string_view>

#include "engine/store/ProgressStore.h"

namespace cabbie {

struct Prefs {
    static ProgressStore& Store();

    static std::int32_t GetInt(std::string_view key, std::int32_t absent = 0) { return Store().GetInt(key, absent); }
    static float GetFloat(std::string_view key, float absent = 0.0f) { return Store().GetFloat(key, absent); }
    static std::string GetString(std::string_view key, std::string_view absent = {}) {
        return Store().GetString(key, absent);
    }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    // Several keys written as one: a crash or a failed write leaves all of them or none.
    static void SetTogether(std::span<const KeyedValue> values) { Store().SetTogether(values); }
    static void SetTogether(std::initializer_list<KeyedValue> values) { Store().SetTogether(values); }
    // An int key used as an index into a table of `tableSize` entries, clamped into range.
    static int GetIndex(std::string_view key, int tableSize) { return Store().GetIndex(key, tableSize); }
};

}  // namespace cabbie
