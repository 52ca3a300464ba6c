#include "game/startup/LocalizedNumber.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/startup/TextCatalogue.h"
#include "game/startup/TextTemplate.h"

namespace cabbie::startup {

LocalizedNumber& LocalizedNumber::Bind(Text& label, std::int64_t value) {
    auto* bound = label.GetComponent<LocalizedNumber>();
    if (!bound) bound = &label.gameObject().AddComponent<LocalizedNumber>();
    bound->Set(value);
    return *bound;
}

void LocalizedNumber::Set(std::int64_t newValue) {
    value_ = newValue;
    Refresh();
}

void LocalizedNumber::Refresh() {
    Text* label = GetComponent<Text>();
    if (!label) return;
    label->text = FormatNumber(TextCatalogue::Current().language(), value_);
    label->displayOrder = false;  // digits and separators in logical order; the label shapes them
}

void LocalizedNumber::OnEnable() {
    Refresh();
    if (subscription_ == 0)
        subscription_ = TextCatalogue::Current().Subscribe([this](Language) { Refresh(); });
}

void LocalizedNumber::OnDisable() {
    if (subscription_ == 0) return;
    if (auto* catalogue = Engine::Current().Module<TextCatalogue>()) catalogue->Unsubscribe(subscription_);
    subscription_ = 0;
}

void ShowNumber(const Ref<Text>& label, std::int64_t value) {
    if (Text* text = label.get()) LocalizedNumber::Bind(*text, value);
}

std::int64_t NumberShown(const Ref<Text>& label) {
    const Text* text = label.get();
    const auto* number = text ? text->GetComponent<LocalizedNumber>() : nullptr;
    return number ? number->value() : 0;
}

}  // namespace cabbie::startup
