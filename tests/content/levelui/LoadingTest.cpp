// The level's loading screen: one progress value drives the counter and the bar, and the
// number and its sign come from the language's own template.
#include "engine/store/Prefs.h"
#include "game/store/PrefKeys.h"
#include "tests/content/levelui/LevelUiFixture.h"

namespace cabbie::levelui::test {
namespace {

class Loading : public LevelUiTest {};

TEST_F(Loading, TheCounterAndTheBarShowTheSameProgressInTheLanguagesOrder) {
    BuildLevel();
    gm->Menu();
    struct Case {
        int language;
        const char* sign;  // what follows the number
    };
    for (const Case c : {Case{0, "%"}, Case{3, "\u00A0%"}}) {  // English, then French
        Prefs::SetInt(PrefKeys::LanguageSet, c.language);
        Run(1.0);
        ASSERT_TRUE(Shown(gm->loadingPanel));
        const int percent = static_cast<int>(gm->loadingCounter());
        ASSERT_GT(percent, 0);
        EXPECT_EQ(gm->loadingText->text, std::to_string(percent) + c.sign) << "language " << c.language;
        ASSERT_TRUE(gm->loadingBar);
        EXPECT_FLOAT_EQ(gm->loadingBar->sizeDelta.x, gm->loadingBarWidth * static_cast<float>(percent) / 100.0f)
            << "the bar is as full as the counter says";
    }
}

}  // namespace
}  // namespace cabbie::levelui::test
