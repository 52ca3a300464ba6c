#include "content/levelui/LevelUiTexts.h"

#include <string>

#include "content/texts/GameTexts.h"

namespace cabbie::levelui {
namespace {

// Empty when no table has such an entry.
std::string_view Lookup(const std::string& key) {
    const startup::TextEntry* entry = texts::FindText(key);
    return entry ? entry->In(texts::CurrentLanguage()) : std::string_view{};
}

}  // namespace

std::span<const UiWords> AllWords() { return texts::LevelScreenTexts(); }

std::string_view Words(std::string_view key) { return texts::TextOf(key); }

std::string_view StartMessage(int index) {
    if (index >= 0 && index < kStartMessages - 1) return Lookup("start." + std::to_string(index));
    return Lookup("start.job");
}

std::string_view CompletionMessage(int index) { return Lookup("message.complete." + std::to_string(index)); }

}  // namespace cabbie::levelui
