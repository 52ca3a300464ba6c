#pragma once
// The language menu: one flag per game language, a highlight on the chosen one, and a button
// per flag that switches the game language. The switch shows at once on every label bound to
// its text, the menu's own included.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace cabbie::startup {

class LanguageManager : public Component {
public:
    std::vector<Ref<RectTransform>> countryflag;  // in "LanguageSet" order
    Ref<RectTransform> selector;                  // moved onto the chosen flag
    int counter = 0;                              // the highlighted language

    void Start() override;
    // The buttons of the menu. An index with no language or no flag changes nothing.
    void SelectLanguage(int index);

private:
    void MoveSelector();
};

}  // namespace cabbie::startup
