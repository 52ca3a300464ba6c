#pragma once
// Every player-facing text of the game, one table per group of screens, each entry a key with
// its text in all 13 languages. A new text is one new entry in its group's table; a new group
// is one more table in AllTables().
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/startup/LocalizedText.h"
#include "game/startup/TextCatalogue.h"
#include "game/startup/TextEntry.h"

namespace cabbie::texts {

using startup::TextEntry;

// The level screens: call, HUD, pause, results, rewards, loading.
std::span<const TextEntry> LevelScreenTexts();
// The main menu, garage, mode and level pages and their dialogs.
std::span<const TextEntry> MenuScreenTexts();
// The reward screens of the main menu: daily reward, free coins, achievements.
std::span<const TextEntry> RewardScreenTexts();
// The open world's HUD, pause menu, teleport panel, loading screen and tutorials.
std::span<const TextEntry> OpenWorldScreenTexts();
// Texts built from parts: prices, counts, times, percentages, level numbers.
std::span<const TextEntry> TemplateTexts();
// The splash, the consent pop-up and the settings page's rows.
std::span<const TextEntry> StartupScreenTexts();
// The theory test's page and its bank of road questions.
std::span<const TextEntry> TheoryTestTexts();

// The garage's plate and stance pages.
std::span<const TextEntry> GarageTexts();
// The adverts, the video rewards of a level and the outside links.
std::span<const TextEntry> AdvertTexts();

std::array<std::span<const TextEntry>, 9> AllTables();

// The current engine's catalogue, with every table of the game in it.
startup::TextCatalogue& GameTexts();

// Keeps `label` showing the text of `key` (with `args` in its slots) in the game language,
// switching at once when the language changes.
startup::LocalizedText& Localize(Text& label, std::string key, startup::TextArgs args = {});
// The same for the label of a button made by the UI kit (its child "Label"); nothing when the
// button has none.
startup::LocalizedText* Localize(Button& button, std::string key, startup::TextArgs args = {});

// Lookups that also work with no engine running (checks, tools): then the language is English.
const TextEntry* FindText(std::string_view key);
startup::Language CurrentLanguage();
// The text of `key` in the game language; the key itself when no table has it.
std::string_view TextOf(std::string_view key);

}  // namespace cabbie::texts
