#include "engine/store/ProgressStore.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/store/MemoryBackend.h"

namespace cabbie {

ProgressStore::ProgressStore() : ProgressStore(std::make_unique<MemoryBackend>()) {}

ProgressStore::ProgressStore(std::unique_ptr<StoreBackend> backend, std::string notice)
    : backend_(std::move(backend)), notice_(std::move(notice)) {
    for (auto& [key, value] : backend_->LoadAll()) values_.insert_or_assign(std::move(key), std::move(value));
}

const StoredValue* ProgressStore::Find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

std::int32_t ProgressStore::GetInt(std::string_view key, std::int32_t absent) const {
    const auto* v = Find(key);
    const auto* i = v ? std::get_if<std::int32_t>(v) : nullptr;
    return i ? *i : absent;
}

float ProgressStore::GetFloat(std::string_view key, float absent) const {
    const auto* v = Find(key);
    const auto* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : absent;
}

std::string ProgressStore::GetString(std::string_view key, std::string_view absent) const {
    const auto* v = Find(key);
    const auto* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(absent);
}

bool ProgressStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

std::vector<std::pair<std::string, StoredValue>> ProgressStore::Values() const {
    std::vector<std::pair<std::string, StoredValue>> all(values_.begin(), values_.end());
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return all;
}

void ProgressStore::SetInt(std::string_view key, std::int32_t value) { Put(key, value); }
void ProgressStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void ProgressStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

void ProgressStore::Put(std::string_view key, StoredValue value) {
    auto it = values_.find(key);
    // Writing a value the key already holds changes nothing on disk; the game rewrites some
    // keys every frame.
    if (it != values_.end() && it->second == value && unsaved_.empty()) return;
    if (it == values_.end())
        it = values_.emplace(std::string(key), std::move(value)).first;
    else
        it->second = std::move(value);
    std::string error;
    if (!backend_->Write(it->first, it->second, error)) {
        if (unsaved_.empty())
            Debug::LogError("Cannot save progress to {} ({}); play goes on and values are kept in memory",
                            backend_->Describe(), error);
        unsaved_.insert(it->first);
        return;
    }
    unsaved_.erase(it->first);
    if (unsaved_.empty()) return;
    // Saving works again: catch up with what failed before, so the file matches memory.
    for (auto u = unsaved_.begin(); u != unsaved_.end();) {
        if (!backend_->Write(*u, values_.find(*u)->second, error)) return;
        u = unsaved_.erase(u);
    }
    Debug::Log("Saving progress to {} works again", backend_->Describe());
}

int ProgressStore::GetIndex(std::string_view key, int tableSize) {
    const std::int32_t v = GetInt(key);
    if (tableSize <= 0) return 0;
    const int clamped = std::clamp(v, 0, tableSize - 1);
    if (clamped != v && clampedKeys_.emplace(key).second)
        Debug::LogWarning("Saved value {} of \"{}\" is outside 0 to {}; using {}", v, key, tableSize - 1, clamped);
    return clamped;
}

}  // namespace cabbie
