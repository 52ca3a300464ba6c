// A row of icon and text mirrors in Arabic and comes back as built in any other language, at
// once while it is shown and on showing when it was hidden during the switch.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/startup/RightToLeftRow.h"
#include "game/startup/TextCatalogue.h"
#include "tests/support/TestWorld.h"

namespace cabbie::startup {
namespace {

// Builds a row with two children in known places. The members depend on their order: the world
// comes first, then the row, then the children, because Child parents each new object to the row's
// transform.
class RightToLeftRowTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
    GameObject& row = GameObject::Create("Row");
    RectTransform& icon = Child("Icon", {0.0f, 0.5f}, {30.0f, 0.0f});
    RectTransform& label = Child("Label", {0.5f, 0.5f}, {40.0f, 5.0f});

    // Both anchors are set to the same point, so the child has a fixed place and mirroring can be
    // read from anchor, pivot and x offset. The pivot starts at the left edge, x = 0.
    RectTransform& Child(const char* name, Vector2 anchor, Vector2 position) {
        GameObject& g = GameObject::Create(name, &row.transform());
        auto& rect = g.AddComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = anchor;
        rect.pivot = {0.0f, 0.5f};
        rect.anchoredPosition = position;
        return rect;
    }
    // Adds the Text on the first call and returns the same one later, so tests that never call it
    // run with a label that has no Text.
    Text& LabelText() {
        Text* t = label.gameObject().GetComponent<Text>();
        return t ? *t : label.gameObject().AddComponent<Text>();
    }
};

TEST_F(RightToLeftRowTest, MirrorsInArabicAndComesBackAsBuilt) {
    // Set before the row component is added, so left alignment belongs to the layout that must
    // come back later.
    LabelText().alignment = TextAnchor::MiddleLeft;
    row.AddComponent<RightToLeftRow>();
    EXPECT_FLOAT_EQ(icon.anchoredPosition.x, 30.0f) << "English: as built";

    TextCatalogue::Current().SetLanguage(Language::Arabic);
    // Mirroring takes the anchor and pivot from x = 0 to x = 1 and negates the offset: 30 right of
    // the left edge becomes 30 left of the right edge.
    EXPECT_FLOAT_EQ(icon.anchorMin.x, 1.0f);
    EXPECT_FLOAT_EQ(icon.pivot.x, 1.0f);
    EXPECT_FLOAT_EQ(icon.anchoredPosition.x, -30.0f) << "the icon at the row's right end";
    EXPECT_FLOAT_EQ(label.anchoredPosition.x, -40.0f);
    EXPECT_FLOAT_EQ(label.anchoredPosition.y, 5.0f) << "heights stay";
    EXPECT_EQ(LabelText().alignment, TextAnchor::MiddleRight);

    TextCatalogue::Current().SetLanguage(Language::French);
    EXPECT_FLOAT_EQ(icon.anchorMin.x, 0.0f);
    EXPECT_FLOAT_EQ(icon.pivot.x, 0.0f);
    EXPECT_FLOAT_EQ(icon.anchoredPosition.x, 30.0f);
    EXPECT_EQ(LabelText().alignment, TextAnchor::MiddleLeft);
}

TEST_F(RightToLeftRowTest, AHiddenRowCatchesUpWhenShown) {
    row.AddComponent<RightToLeftRow>();
    row.SetActive(false);
    TextCatalogue::Current().SetLanguage(Language::Arabic);
    // The hidden row still has its built position, although the language is already Arabic.
    EXPECT_FLOAT_EQ(icon.anchoredPosition.x, 30.0f);
    row.SetActive(true);
    EXPECT_FLOAT_EQ(icon.anchoredPosition.x, -30.0f);
}

}  // namespace
}  // namespace cabbie::startup
