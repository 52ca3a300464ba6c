#pragma once
// A label that shows a number (a coin balance, a payout line): it keeps the number as a value
// and writes it with the game language's digit grouping ("12,450", "12 450", "12.450"),
// again at once when the language changes while the label is shown. Whoever counts on from
// what a label shows reads the value back from here, never from the label's text, which
// differs by language.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace cabbie::startup {

class LocalizedNumber : public Component {
public:
    // Adds one to the label's object (or reuses it) and shows `value` at once.
    static LocalizedNumber& Bind(Text& label, std::int64_t value);

    void Set(std::int64_t newValue);
    std::int64_t value() const { return value_; }
    // Writes the value for the current language into the label.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::int64_t value_ = 0;
    int subscription_ = 0;
};

// Shows `value` in the label, if there is one.
void ShowNumber(const Ref<Text>& label, std::int64_t value);
// The number the label was last given through ShowNumber or Bind; 0 when none (or no label).
std::int64_t NumberShown(const Ref<Text>& label);

}  // namespace cabbie::startup
