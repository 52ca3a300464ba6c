// Every label of every menu page and level screen, in each of the 13 languages, stays inside the width the page
// gives it and draws with no missing glyph. (A text may run a little taller than its box, as
// the English ones already do; a line wider than its box runs over the card's edge.)
#include <gtest/gtest.h>

#include <string>

#include "content/levels/MainScene.h"
#include "content/menu/MenuScene.h"
#include "content/openworld/OpenWorldHud.h"
#include "content/scenes/GameScenes.h"
#include "content/texts/GameTexts.h"
#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "game/store/PrefKeys.h"
#include "engine/text/TextScript.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "game/openworld/CanvasSelect.h"
#include "game/openworld/GameControl.h"
#include "game/openworld/Health.h"
#include "game/openworld/PlayerCamera.h"
#include "game/startup/GameActions.h"
#include "engine/input/Input.h"
#include "tests/support/TestWorld.h"

namespace cabbie::texts {
namespace {

using startup::Language;

std::string PathOf(const GameObject& g) {
    std::string path = g.name();
    for (const Transform* t = g.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
    return path;
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\n' || c == 0x3000; }

bool IsBreak(const std::u32string& t, std::size_t at) {
    return IsSpace(t[at]) || IsSpace(t[at - 1]) || text::IsCjkBreakable(t[at]) || text::IsCjkBreakable(t[at - 1]);
}

// Shows each page of `canvas` alone and checks every label on it.
void ExpectEveryPageFits(testkit::TestWorld& world, GameObject* canvas) {
    ASSERT_NE(canvas, nullptr);
    std::vector<GameObject*> pages;
    for (Transform* child : canvas->transform().children()) pages.push_back(&child->gameObject());
    for (GameObject* page : pages) {
        for (GameObject* other : pages) other->SetActive(other == page);
        world.engine().EnsureModule<UiModule>().Layout();
        for (Text* t : page->GetComponentsInChildren<Text>()) {
            if (!t->gameObject().activeInHierarchy() || t->text.empty()) continue;
            const auto* rect = t->GetComponent<RectTransform>();
            ASSERT_NE(rect, nullptr);
            const float width = rect->screenRect().size().x;
            ASSERT_GT(width, 0.0f) << PathOf(t->gameObject());
            const std::u32string cps = text::DecodeUtf8(t->text);
            for (const text::TextLine& line : t->layout().lines) {
                EXPECT_LE(line.width, width + 1.0f) << PathOf(t->gameObject()) << ": \"" << t->text << "\"";
                // A line may end at a space or between CJK characters, never inside a word.
                if (line.end > 0 && line.end < cps.size()) {
                    EXPECT_TRUE(IsBreak(cps, line.end)) << PathOf(t->gameObject()) << " splits a word: \"" << t->text << "\"";
                }
            }
            EXPECT_EQ(t->layout().missingGlyphs, 0) << PathOf(t->gameObject()) << ": \"" << t->text << "\"";
        }
    }
}

class ScreenTextsFit : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override {
        GameTexts().SetLanguage(GetParam());
        world.engine().EnsureModule<UiModule>().SetScreenSize({1920.0f, 1080.0f});
        RegisterGameScenes(world.engine().Scenes());
    }
    testkit::TestWorld world;
};

TEST_P(ScreenTextsFit, EveryMenuPageInThisLanguage) {
    SceneManager::LoadScene(menu::kMenuScene);
    world.Frames(2);
    ExpectEveryPageFits(world, GameObject::Find("MenuCanvas"));
}

TEST_P(ScreenTextsFit, EveryLevelScreenInThisLanguage) {
    Prefs::SetInt(PrefKeys::Mode, 0);
    Prefs::SetInt(PrefKeys::Level, 5);
    levels::RegisterLevelScenes(world.engine().Scenes());
    SceneManager::LoadScene(levels::kMainScene);
    world.Frames(2, 0.05);
    ExpectEveryPageFits(world, GameObject::Find("CanvasUI"));
    ExpectEveryPageFits(world, GameObject::Find("Canvas_controls"));
}

// The open world's HUD built alone into a bare canvas: the city around it adds no label.
TEST_P(ScreenTextsFit, TheOpenWorldHudInThisLanguage) {
    DefineGameActions(Input::module());
    for (const bool touch : {true, false}) {
        GameObject& player = GameObject::Create("Player");
        openworld::OpenWorldHudParts parts;
        parts.player = &player;
        parts.playerHealth = &player.AddComponent<openworld::Health>();
        parts.camera = &GameObject::Create("Camera").AddComponent<openworld::PlayerCamera>();
        parts.control = &GameObject::Create("Control").AddComponent<openworld::GameControl>();
        parts.touchLayout = touch;
        GameObject& canvas = openworld::BuildOpenWorldHud(parts).canvas->gameObject();
        world.Frames(1);
        ExpectEveryPageFits(world, &canvas);
        Destroy(canvas);
        world.Frames(1);
    }
}

INSTANTIATE_TEST_SUITE_P(GameLanguages, ScreenTextsFit, ::testing::ValuesIn(startup::kAllLanguages),
                         [](const auto& info) { return std::string(startup::ServiceCode(info.param)).substr(0, 2); });

}  // namespace
}  // namespace cabbie::texts
