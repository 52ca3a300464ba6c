// Hold buttons: held while a finger is on them, let go once when it lifts or they are hidden.
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/ui/HoldButton.h"
#include "tests/game/ui/KitFixture.h"

namespace cabbie::ui::test {
namespace {

class HoldButtonTest : public KitFixture {
protected:
    HoldButtonTest() {
        Image& face = RoundPanel("Gas", canvas, {{0.5f, 0.5f}, {0.0f, 0.0f}, {210.0f, 280.0f}});
        hold = &face.gameObject().AddComponent<HoldButton>();
        // Keeps each change in order, so a test can check both the sequence and that nothing was
        // sent twice.
        hold->onHold.AddListener([this](bool held) { changes.push_back(held); });
        world.Frame();  // laid out
        centre = face.GetComponent<RectTransform>()->screenRect().center();
    }
    HoldButton* hold = nullptr;
    std::vector<bool> changes;
    Vector2 centre{0.0f};
};

TEST_F(HoldButtonTest, HeldFromPressToRelease) {
    ui.PointerDown(1, centre);
    EXPECT_TRUE(hold->held());
    // No pointer event arrives in these frames: the hold must last by itself and must not send a
    // second true.
    world.Frames(5);
    EXPECT_TRUE(hold->held());
    ui.PointerUp(1, centre);
    EXPECT_FALSE(hold->held());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(HoldButtonTest, HidingItWhileHeldLetsGoOnce) {
    ui.PointerDown(1, centre);
    // Hiding counts as letting go, so false is sent here, while the finger is still down.
    hold->gameObject().SetActive(false);
    EXPECT_FALSE(hold->held());
    // The late lift must not send another false, and showing the button again must not bring the
    // hold back.
    ui.PointerUp(1, centre);
    hold->gameObject().SetActive(true);
    world.Frame();
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(HoldButtonTest, APressElsewhereHoldsNothing) {
    // Near a corner of the screen, well away from the button at the centre of the canvas.
    ui.PointerDown(1, {5.0f, 5.0f});
    ui.PointerUp(1, {5.0f, 5.0f});
    EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace cabbie::ui::test
