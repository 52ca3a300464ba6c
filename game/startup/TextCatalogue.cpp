/*
 * Finds texts by key across the added tables and tells subscribers when the stored language
 * changes. The store holds the language itself; the catalogue remembers only the one last
 * announced. SetLanguage and the UI pass both go through NotifyIfChanged, which compares the two,
 * so a change is announced once whichever way it was written.
 */
#include "game/startup/TextCatalogue.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/store/Prefs.h"
#include "game/startup/TextTemplate.h"
#include "game/store/PrefKeys.h"

namespace cabbie::startup {

TextCatalogue& TextCatalogue::Current() { return Engine::Current().EnsureModule<TextCatalogue>(); }

bool TextCatalogue::HasTable(std::span<const TextEntry> table) const {
    // Tables are compared by address, so an equal copy elsewhere counts as a different table.
    return std::any_of(tables_.begin(), tables_.end(),
                       [&](std::span<const TextEntry> t) { return t.data() == table.data(); });
}

void TextCatalogue::AddTable(std::span<const TextEntry> table) {
    if (HasTable(table)) return;
    tables_.push_back(table);
    // The index points into the table's own entries, and emplace leaves an existing key untouched.
    for (const TextEntry& e : table) index_.emplace(e.key, &e);
}

const TextEntry* TextCatalogue::Find(std::string_view key) const {
    const auto it = index_.find(key);
    return it == index_.end() ? nullptr : it->second;
}

std::string_view TextCatalogue::Text(std::string_view key, Language l) const {
    const TextEntry* e = Find(key);
    // For an unknown key the result views the caller's own characters and lasts only as long as
    // they do.
    return e ? e->In(l) : key;
}

std::string TextCatalogue::Format(std::string_view key, Language l, const TextArgs& args) const {
    return TextTemplate::Format(Text(key, l), l, args);
}

Language TextCatalogue::language() const { return LanguageFromIndex(Prefs::GetInt(PrefKeys::LanguageSet)); }

void TextCatalogue::SetLanguage(Language l) {
    Prefs::SetInt(PrefKeys::LanguageSet, IndexOf(l));
    NotifyIfChanged();
}

int TextCatalogue::Subscribe(Listener listener) {
    // Records the language before the first listener joins, so it is not told of a change that
    // never happened.
    if (!shown_) shown_ = language();
    listeners_.emplace_back(++nextId_, std::move(listener));
    return nextId_;
}

void TextCatalogue::Unsubscribe(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void TextCatalogue::UiPass() { NotifyIfChanged(); }

void TextCatalogue::NotifyIfChanged() {
    const Language now = language();
    if (shown_ == now) return;
    // Updated before the calls, so a listener that triggers another check does not start the same
    // round again.
    shown_ = now;
    // A listener may subscribe or unsubscribe others while it runs: call by id, and only
    // those still subscribed when their turn comes.
    std::vector<int> ids;
    // Listeners added during the round are not in this list and are not called in it.
    ids.reserve(listeners_.size());
    for (const auto& entry : listeners_) ids.push_back(entry.first);
    for (int id : ids) {
        const auto it = std::find_if(listeners_.begin(), listeners_.end(),
                                     [id](const auto& entry) { return entry.first == id; });
        if (it == listeners_.end()) continue;
        const Listener call = it->second;  // a copy: the list may change during the call
        call(now);
    }
}

}  // namespace cabbie::startup
