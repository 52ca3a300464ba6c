// Dialogs: hidden until shown, their lines as given, each button calling its handler once a
// click, a closing button hiding the dialog after its handler.
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/ui/Dialog.h"
#include "tests/game/ui/KitFixture.h"

namespace cabbie::ui::test {
namespace {

class DialogTest : public KitFixture {
protected:
    Dialog Ask() {
        // The handlers capture the fixture and count in its members. The flags of this button keep
        // their defaults, which leave the dialog open after a click.
        DialogButton yes{"YesButton", "Yes", [this] { ++yes_; }, {{0.5f, 0.5f}, {200.0f, -110.0f}, {360.0f, 120.0f}}};
        DialogButton no{"NoButton", "No", [this] { ++no_; }, {{0.5f, 0.5f}, {-200.0f, -110.0f}, {340.0f, 110.0f}}};
        no.main = false;
        // Only this button closes, so one dialog covers both kinds of button.
        no.closes = true;
        return MakeDialog("Ask", canvas, {1000.0f, 560.0f}, "Leave the level?", "Your fare is lost.", {yes, no});
    }
    // A missing child gives "(none)", so the expectation fails with a readable value instead of a
    // null access. A child that is found must carry a Text.
    static std::string TextAt(GameObject& card, const char* child) {
        Transform* t = card.transform().Find(child);
        return t ? t->gameObject().GetComponent<Text>()->text : "(none)";
    }
    int yes_ = 0, no_ = 0;
};

TEST_F(DialogTest, StartsHiddenWithItsTitleAndLine) {
    Dialog d = Ask();
    EXPECT_FALSE(d.panel.activeSelf());
    // The card hangs under the panel, so switching the panel on or off shows or hides the whole
    // dialog.
    EXPECT_EQ(d.card.transform().parent(), &d.panel.transform());
    EXPECT_EQ(TextAt(d.card, "Title"), "Leave the level?");
    EXPECT_EQ(TextAt(d.card, "Body"), "Your fare is lost.");
    // The button exists but its panel is inactive, so the click must find no target and the
    // handler must not run.
    EXPECT_FALSE(ui.Click("Canvas/Ask/Card/YesButton"));
    EXPECT_EQ(yes_, 0);
}

TEST_F(DialogTest, EachButtonCallsItsOwnHandlerOnceAClick) {
    Dialog d = Ask();
    d.panel.SetActive(true);
    ASSERT_TRUE(ui.Click("Canvas/Ask/Card/YesButton"));
    EXPECT_EQ(yes_, 1);
    EXPECT_EQ(no_, 0);
    EXPECT_TRUE(d.panel.activeSelf()) << "the main button does not close this dialog";
    ASSERT_TRUE(ui.Click("Canvas/Ask/Card/YesButton"));
    EXPECT_EQ(yes_, 2);
    ASSERT_TRUE(ui.Click("Canvas/Ask/Card/NoButton"));
    EXPECT_EQ(no_, 1);
    EXPECT_EQ(yes_, 2);
    EXPECT_FALSE(d.panel.activeSelf());
    // The dialog closed itself with the click before, so this one is refused and the count stays
    // at 1.
    EXPECT_FALSE(ui.Click("Canvas/Ask/Card/NoButton"));
    EXPECT_EQ(no_, 1);
}

TEST_F(DialogTest, TheBackdropSwallowsTapsMeantForWhatIsUnderIt) {
    int under = 0;
    // Made before the dialog and on the same canvas, so the two compete for the same tap.
    GameObject& behind =
        MakePanel("Behind", canvas, {{0.0f, 0.0f}, {20.0f, 20.0f}, {200.0f, 200.0f}, {0.0f, 0.0f}}).gameObject();
    behind.AddComponent<Button>().onClick.AddListener([&] { ++under; });
    Dialog d = Ask();
    // The baseline: a hidden dialog blocks nothing and the button can be reached. The refusal
    // after SetActive can then only come from the shown dialog.
    ASSERT_TRUE(ui.Click("Canvas/Behind"));
    EXPECT_EQ(under, 1);
    d.panel.SetActive(true);
    EXPECT_FALSE(ui.Click("Canvas/Behind"));
    EXPECT_EQ(under, 1);
}

TEST_F(DialogTest, ALookSetsTheCardAndTheTitle) {
    DialogLook look;
    look.card = kPanel;
    look.titleSize = 72;
    look.titleColour = kMagenta;
    // The button list is empty here, since only the look is checked.
    Dialog d = MakeDialog("Failed", canvas, {1000.0f, 560.0f}, "Out of hits", "Try again", {}, look);
    EXPECT_EQ(d.card.GetComponent<Image>()->color, kPanel);
    Text* title = d.card.transform().Find("Title")->gameObject().GetComponent<Text>();
    EXPECT_EQ(title->fontSize, 72);
    EXPECT_EQ(title->color, kMagenta);
}

TEST_F(DialogTest, ADialogWithoutALineHasNoBody) {
    Dialog d = MakeDialog("Wait", canvas, {900.0f, 260.0f}, "Loading", "");
    EXPECT_EQ(TextAt(d.card, "Title"), "Loading");
    // Without a line, the child is not created at all, rather than created and left blank.
    EXPECT_EQ(d.card.transform().Find("Body"), nullptr);
}

}  // namespace
}  // namespace cabbie::ui::test
