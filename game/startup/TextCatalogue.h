#pragma once
// Every player-facing text of the game, found by key in the game language. The texts are
// tables of content (static data); this module indexes them, knows the current language
// ("LanguageSet") and tells the labels when it changes, so a switch shows at once.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineModule.h"
#include "game/startup/Language.h"
#include "game/startup/TextArgs.h"
#include "game/startup/TextEntry.h"

namespace cabbie::startup {

class TextCatalogue final : public EngineModule {
public:
    // The current engine's catalogue (made empty on first use; content adds its tables).
    static TextCatalogue& Current();

    // Adds a table that outlives the catalogue. Adding the same table again does nothing; a
    // key already known keeps its first entry (the content check forbids duplicates).
    void AddTable(std::span<const TextEntry> table);
    bool HasTable(std::span<const TextEntry> table) const;

    const TextEntry* Find(std::string_view key) const;
    // The text of `key` in `l` (English where `l` has none); the key itself when no table
    // has it, so a gap shows on screen instead of an empty label.
    std::string_view Text(std::string_view key, Language l) const;
    std::string_view Text(std::string_view key) const { return Text(key, language()); }
    // The template of `key` filled with `args`.
    std::string Format(std::string_view key, Language l, const TextArgs& args) const;
    std::string Format(std::string_view key, const TextArgs& args) const { return Format(key, language(), args); }

    // The game language, read from the store each time (out of range reads as English).
    Language language() const;
    // Stores the language and tells every listener before returning.
    void SetLanguage(Language l);

    using Listener = std::function<void(Language)>;
    int Subscribe(Listener listener);  // an id for Unsubscribe
    void Unsubscribe(int id);

    // Someone else may write "LanguageSet" straight to the store (a reset, the language
    // menu): the change reaches the labels in the same frame, before the frame is drawn.
    void UiPass() override;

private:
    void NotifyIfChanged();

    std::vector<std::span<const TextEntry>> tables_;
    std::unordered_map<std::string_view, const TextEntry*> index_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 0;
    std::optional<Language> shown_;  // the language listeners last heard of
};

}  // namespace cabbie::startup
