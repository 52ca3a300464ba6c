/*
 * Joins the game's text tables into one lookup by key and ties UI labels to it. With an engine
 * running, lookups and label bindings go through the current TextCatalogue, which is handed the
 * tables on each use, so no separate start-up step has to load them. With no engine, FindText
 * scans the tables itself and CurrentLanguage answers English, so TextOf works in both cases. The
 * Localize functions have no such second path and go straight to the catalogue.
 */
#include "content/texts/GameTexts.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace cabbie::texts {

// The 9 is written here and in the header, and both must grow with a new table. One table too many
// does not compile, but a 9 raised without a new table leaves an empty span at the end. The order
// matters when a key is in two tables, because the scan in FindText stops at the first match.
std::array<std::span<const TextEntry>, 9> AllTables() {
    return {LevelScreenTexts(), MenuScreenTexts(), RewardScreenTexts(), OpenWorldScreenTexts(), TemplateTexts(),
            StartupScreenTexts(), TheoryTestTexts(), GarageTexts(), AdvertTexts()};
}

// Offers the tables again on each call, so a new engine's catalogue is filled by its first lookup
// or label. This relies on AddTable taking a table it already holds without adding it twice.
startup::TextCatalogue& GameTexts() {
    startup::TextCatalogue& catalogue = startup::TextCatalogue::Current();
    for (auto table : AllTables()) catalogue.AddTable(table);  // once per table
    return catalogue;
}

startup::LocalizedText& Localize(Text& label, std::string key, startup::TextArgs args) {
    GameTexts();  // the tables are in before the label looks its key up
    return startup::LocalizedText::Bind(label, std::move(key), std::move(args));
}

// Gives null both when the button has no child "Label" and when that child carries no Text, so a
// caller must check the result before using it. The key and the arguments are moved on only when a
// label was found.
startup::LocalizedText* Localize(Button& button, std::string key, startup::TextArgs args) {
    Transform* child = button.gameObject().transform().Find("Label");
    Text* label = child ? child->gameObject().GetComponent<Text>() : nullptr;
    return label ? &Localize(*label, std::move(key), std::move(args)) : nullptr;
}

// The result points at the entry itself, not at a copy, and is null for an unknown key.
const TextEntry* FindText(std::string_view key) {
    if (Engine::TryCurrent()) return GameTexts().Find(key);
    // Without an engine there is no catalogue to ask, so this is a plain walk over the tables in
    // AllTables() order.
    for (auto table : AllTables())
        for (const TextEntry& e : table)
            if (e.key == key) return &e;
    return nullptr;
}

// The engine check comes first because the language is kept in the catalogue, which belongs to the
// running engine.
startup::Language CurrentLanguage() {
    return Engine::TryCurrent() ? GameTexts().language() : startup::Language::English;
}

// For an unknown key the returned view is the caller's own key, so it is valid only as long as the
// characters the caller passed in. A key showing on screen therefore means that no table has it.
std::string_view TextOf(std::string_view key) {
    const TextEntry* e = FindText(key);
    return e ? e->In(CurrentLanguage()) : key;
}

}  // namespace cabbie::texts
