#include "game/startup/LocalizedText.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/startup/TextCatalogue.h"

namespace cabbie::startup {

LocalizedText& LocalizedText::Bind(Text& label, std::string key, TextArgs args) {
    auto* bound = label.GetComponent<LocalizedText>();
    if (!bound) bound = &label.gameObject().AddComponent<LocalizedText>();
    bound->Show(std::move(key), std::move(args));
    return *bound;
}

void LocalizedText::Show(std::string newKey, TextArgs newArgs) {
    key = std::move(newKey);
    args = std::move(newArgs);
    Refresh();
}

void LocalizedText::SetArgs(TextArgs newArgs) {
    args = std::move(newArgs);
    Refresh();
}

void LocalizedText::Refresh() {
    Text* label = GetComponent<Text>();
    if (!label || key.empty()) return;
    const TextCatalogue& catalogue = TextCatalogue::Current();
    const Language l = catalogue.language();
    label->text = catalogue.Format(key, l, args);
    label->hanScript = HanReading(l);
    label->displayOrder = false;  // catalogue texts are in logical order; the label shapes them
}

void LocalizedText::OnEnable() {
    // Hidden labels do not follow the language; they catch up when shown.
    Refresh();
    if (subscription_ == 0)
        subscription_ = TextCatalogue::Current().Subscribe([this](Language) { Refresh(); });
}

void LocalizedText::OnDisable() {
    if (subscription_ == 0) return;
    // While the engine tears down, the catalogue may be the only module left to ask.
    if (auto* catalogue = Engine::Current().Module<TextCatalogue>()) catalogue->Unsubscribe(subscription_);
    subscription_ = 0;
}

}  // namespace cabbie::startup
