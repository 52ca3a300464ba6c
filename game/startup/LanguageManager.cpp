#include "game/startup/LanguageManager.h"

#include "engine/core/Log.h"
#include "game/startup/TextCatalogue.h"

namespace cabbie::startup {

void LanguageManager::Start() {
    counter = IndexOf(TextCatalogue::Current().language());
    MoveSelector();
}

void LanguageManager::SelectLanguage(int index) {
    if (index < 0 || index >= kLanguageCount || index >= static_cast<int>(countryflag.size())) {
        Debug::LogWarning("No language {} in the language menu", index);
        return;
    }
    counter = index;
    MoveSelector();
    TextCatalogue::Current().SetLanguage(LanguageFromIndex(index));
}

void LanguageManager::MoveSelector() {
    if (counter < 0 || counter >= static_cast<int>(countryflag.size())) return;
    RectTransform* flag = countryflag[static_cast<std::size_t>(counter)].get();
    RectTransform* highlight = selector.get();
    if (flag && highlight) highlight->anchoredPosition = flag->anchoredPosition;
}

}  // namespace cabbie::startup
