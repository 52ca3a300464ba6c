// A language chosen while the menu is up shows at once: after the switch, no label on any
// page of the menu still reads the English text of a key that has its own text in the new
// language.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "content/levels/MainScene.h"
#include "content/menu/MenuScene.h"
#include "content/scenes/GameScenes.h"
#include "content/texts/GameTexts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "tests/support/DailyRewardTaken.h"
#include "tests/support/TestWorld.h"

namespace cabbie::menu {
namespace {

using startup::Language;

std::string PathOf(const GameObject& g) {
    std::string path = g.name();
    for (const Transform* t = g.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
    return path;
}

class LanguageSwitch : public ::testing::TestWithParam<Language> {};

TEST_P(LanguageSwitch, NoMenuLabelIsLeftInEnglish) {
    const Language to = GetParam();
    testkit::TestWorld world;
    RegisterGameScenes(world.engine().Scenes());
    levels::RegisterLevelScenes(world.engine().Scenes());
    testkit::TodaysDailyRewardOffered();
    SceneManager::LoadScene(kMenuScene);
    world.Frames(3);
    texts::GameTexts().SetLanguage(to);
    world.Frames(2);

    // Every English text that reads otherwise in the new language, with its key.
    std::map<std::string, std::string, std::less<>> english;
    for (const auto table : texts::AllTables())
        for (const startup::TextEntry& e : table)
            if (!e.Written(to).empty() && e.Written(to) != e.english)
                english.emplace(std::string(e.english), std::string(e.key));

    GameObject* canvas = GameObject::Find("MenuCanvas");
    ASSERT_NE(canvas, nullptr);
    std::vector<GameObject*> pages;
    for (Transform* child : canvas->transform().children()) pages.push_back(&child->gameObject());
    std::vector<std::string> left;
    for (GameObject* page : pages) {
        // Each page shown alone, as the player sees it after switching.
        for (GameObject* other : pages) other->SetActive(other == page);
        world.Frame();
        for (Text* t : page->GetComponentsInChildren<Text>()) {
            if (!t->gameObject().activeInHierarchy()) continue;
            if (auto it = english.find(t->text); it != english.end())
                left.push_back(PathOf(t->gameObject()) + " \"" + t->text + "\" (" + it->second + ")");
        }
    }
    EXPECT_TRUE(left.empty()) << [&] {
        std::string all;
        for (const std::string& l : left) all += "\n  " + l;
        return all;
    }();
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageSwitch,
                         ::testing::Values(Language::Russian, Language::Arabic, Language::Japanese, Language::German),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)); });

}  // namespace
}  // namespace cabbie::menu
