/*
 * Keeps the player's values in memory and passes changes on to a backend. The constructor loads
 * everything and lets the rules repair it; after that, reads touch only values_. Setters change
 * values_ first and then call Save, so a failed write loses nothing during the run. Keys whose
 * write failed wait in unsaved_ and join the next Save, whichever setter or Flush causes it.
 */
#include "engine/store/ProgressStore.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/store/MemoryBackend.h"
#include "engine/store/StoreNotice.h"

namespace cabbie {

namespace {

std::string Show(const StoredValue& v) {
    if (const auto* i = std::get_if<std::int32_t>(&v)) return std::to_string(*i);
    if (const auto* f = std::get_if<float>(&v)) return fmt::format("{} (a real number)", *f);
    return fmt::format("\"{}\" (text)", std::get<std::string>(v));
}

}  // namespace

ProgressStore::ProgressStore() : ProgressStore(std::make_unique<MemoryBackend>()) {}

ProgressStore::ProgressStore(std::unique_ptr<StoreBackend> backend, std::string notice, const ValueRules* rules)
    : backend_(std::move(backend)) {
    // Queued before ApplyRules can save, so the notice about opening the file comes ahead of one
    // about a failed write.
    if (!notice.empty()) notices_.push_back(std::move(notice));
    for (auto& [key, value] : backend_->LoadAll()) values_.insert_or_assign(std::move(key), std::move(value));
    auto mistyped = backend_->TakeMistypedRows();
    // Rows that no rule knows are dropped here with a warning; the rest go on to ApplyRules, which
    // can make them usable.
    std::erase_if(mistyped, [&](const KeyedValue& row) {
        if (rules && rules->Knows(row.key)) return false;
        Debug::LogWarning("Saved key \"{}\" holds a value of an unknown kind; it reads as never written", row.key);
        return true;
    });
    if (rules) ApplyRules(*rules, std::move(mistyped));
}

// Every loaded value the rules reject is replaced, logged once and written back, all in one
// batch, before any component reads it.
void ProgressStore::ApplyRules(const ValueRules& rules, std::vector<KeyedValue> mistyped) {
    // These views point at the keys inside values_, so that container must keep its keys in place
    // while the second loop inserts rows.
    std::vector<std::string_view> repaired;
    auto repair = [&](const std::string& key, StoredValue& value, bool rowWasMistyped) {
        auto fixed = rules.Repair(key, value);
        // A row of the wrong kind goes on even when the rules accept its value, so that it is
        // written back in the right kind.
        if (!fixed && !rowWasMistyped) return;
        const StoredValue replacement = fixed ? *fixed : value;
        Debug::LogWarning("Saved \"{}\" held {}, which it cannot hold; it now holds {}", key, Show(value),
                          Show(replacement));
        value = replacement;
        repaired.push_back(key);
    };
    for (auto& [key, value] : values_) repair(key, value, false);
    // Added after the loop above, so that each of these rows is repaired once and with its flag
    // set.
    for (auto& row : mistyped) {
        const auto slot = values_.insert_or_assign(std::move(row.key), std::move(row.value)).first;
        repair(slot->first, slot->second, true);
    }
    if (!repaired.empty()) Save(repaired);
}

const StoredValue* ProgressStore::Find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

// Nothing is converted between kinds: a key holding the int 3 gives 3 here, but `absent` from
// GetFloat and GetString, while HasKey still says true.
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
    // Sorting makes the result independent of the order in which values_ is walked.
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return all;
}

void ProgressStore::SetInt(std::string_view key, std::int32_t value) { Put(key, value); }
void ProgressStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void ProgressStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

// While unsaved_ holds keys, even an unchanged value goes through to Save, which makes each such
// call another try at the failed write.
void ProgressStore::Put(std::string_view key, StoredValue value) {
    auto it = values_.find(key);
    // Writing a value the key already holds changes nothing on disk; the game rewrites some
    // keys every frame.
    if (it != values_.end() && it->second == value && unsaved_.empty()) return;
    if (it == values_.end())
        it = values_.emplace(std::string(key), std::move(value)).first;
    else
        it->second = std::move(value);
    // Views the key stored in values_, not the caller's text.
    const std::string_view changed[] = {it->first};
    Save(changed);
}

void ProgressStore::SetTogether(std::span<const KeyedValue> values) {
    std::vector<std::string_view> changed;
    // All values are in memory before the one Save below. A key given twice, as 1 and then 2, is
    // listed twice, but Save reads values_ by then and both entries hold 2.
    for (const auto& v : values) {
        auto it = values_.find(v.key);
        if (it != values_.end() && it->second == v.value) continue;
        if (it == values_.end())
            it = values_.emplace(v.key, v.value).first;
        else
            it->second = v.value;
        changed.push_back(it->first);
    }
    // With nothing changed, a call still retries what failed earlier.
    if (!changed.empty() || !unsaved_.empty()) Save(changed);
}

// Passing no changed keys leaves Save with the waiting ones, or with the whole store for a backend
// that needs every value.
void ProgressStore::Flush() {
    if (!unsaved_.empty() || backend_->NeedsEveryValue()) Save({});
}

void ProgressStore::Save(std::span<const std::string_view> changed) {
    // What failed before goes with this write, so values written together stay together.
    std::vector<KeyedValue> batch;
    // The key must be in values_, as the result of find is used unchecked; callers insert before
    // they save.
    auto add = [&](std::string_view key) { batch.push_back({std::string(key), values_.find(key)->second}); };
    if (backend_->NeedsEveryValue()) {
        for (const auto& [key, value] : values_) batch.push_back({key, value});
    } else {
        // A key both changed and waiting goes in once: with Cash changed and Cash and Level
        // waiting, the batch is Cash and Level, each at its current value.
        for (std::string_view key : changed)
            if (!unsaved_.contains(key)) add(key);
        for (const auto& key : unsaved_) add(key);
    }
    if (batch.empty()) return;
    std::string error;
    const bool ok = batch.size() == 1 ? backend_->Write(batch[0].key, batch[0].value, error)
                                      : backend_->WriteBatch(batch, error);
    // Read before unsaved_ is altered below, since it tells a new failure from a continuing one.
    // The error and the notice come once per run of failures, not with each retry.
    const bool wasFailing = !unsaved_.empty();
    if (!ok) {
        if (!wasFailing) {
            Debug::LogError("Cannot save progress to {} ({}); play goes on and values are kept in memory",
                            backend_->Describe(), error);
            notices_.emplace_back(StoreNotice::kWriteFailed);
        }
        // The whole batch waits, including keys that were already waiting; the set keeps one of
        // each.
        for (auto& v : batch) unsaved_.insert(std::move(v.key));
        return;
    }
    // The batch held every waiting key, so one success settles them all.
    unsaved_.clear();
    if (wasFailing) Debug::Log("Saving progress to {} works again", backend_->Describe());
}

int ProgressStore::GetIndex(std::string_view key, int tableSize) {
    const std::int32_t v = GetInt(key);
    // Must come before the clamp, whose upper bound would fall below 0 for an empty table;
    // std::clamp is undefined then.
    if (tableSize <= 0) return 0;
    // For a table of 5, a saved 9 gives 4 and a saved -1 gives 0. Only the returned index is
    // clamped; the stored value stays as it is.
    const int clamped = std::clamp(v, 0, tableSize - 1);
    // emplace reports true only for a key not seen before, so each key is warned about once
    // however often it is read.
    if (clamped != v && clampedKeys_.emplace(key).second)
        Debug::LogWarning("Saved value {} of \"{}\" is outside 0 to {}; using {}", v, key, tableSize - 1, clamped);
    return clamped;
}

// The oldest notice is shown until ClearNotice removes it, and the next then takes its place. The
// static empty string gives the returned reference something lasting to point at; a reference to a
// real notice ends with ClearNotice.
const std::string& ProgressStore::notice() const {
    static const std::string kNone;
    return notices_.empty() ? kNone : notices_.front();
}

void ProgressStore::ClearNotice() {
    if (!notices_.empty()) notices_.pop_front();
}

}  // namespace cabbie
