/*
 * Checks the edges of keys and mouse buttons, the phases of touches, and what the game reads while
 * a layer holds the keys. Most cases follow one path: the script changes a device, world.Frame()
 * latches the change, and Input answers from that latched state until the next frame. The
 * KeyTracker cases drive the latch directly, passing it the held keys of the frame before. Since
 * edges last a single frame, each read has to follow the very frame it is about.
 */
#include <vector>

#include "tests/engine/input/InputFixture.h"

namespace cabbie {
namespace {

using testkit::InputFixture;

// One frame's three answers for a key; comparing them together also catches an edge that shows
// when it should not.
struct Edges {
    bool down, held, up;
    bool operator==(const Edges&) const = default;
};

Edges Read(KeyCode key) {
    return {Input::GetKeyDown(key), Input::GetKey(key), Input::GetKeyUp(key)};
}

TEST_F(InputFixture, HeldKeyGoesDownOnceStaysHeldAndComesUpOnce) {
    std::vector<Edges> seen;
    script.Hold(KeyCode::F9);
    for (int i = 0; i < 3; ++i) {
        world.Frame();
        seen.push_back(Read(KeyCode::F9));
    }
    script.Release(KeyCode::F9);
    for (int i = 0; i < 2; ++i) {
        world.Frame();
        seen.push_back(Read(KeyCode::F9));
    }
    // One row for each frame: three with the key down, then two after its release. The up edge
    // comes in a frame where the key no longer reads as held.
    const std::vector<Edges> expected = {{true, true, false},
                                         {false, true, false},
                                         {false, true, false},
                                         {false, false, true},
                                         {false, false, false}};
    EXPECT_EQ(seen, expected);
}

TEST_F(InputFixture, TapHoldsForExactlyOneFrame) {
    script.Tap(KeyCode::H);
    world.Frame();
    EXPECT_EQ(Read(KeyCode::H), (Edges{true, true, false}));
    world.Frame();
    EXPECT_EQ(Read(KeyCode::H), (Edges{false, false, true}));
    // The up edge does not count as a key being held.
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputFixture, EdgesLastTheWholeFrameForEveryReader) {
    script.Hold(KeyCode::Space);
    world.Frame();
    // Asking again within the frame gives the same answer: the state is latched.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
}

TEST_F(InputFixture, MouseButtonsAreKeysToo) {
    script.Hold(KeyCode::Mouse0);
    world.Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    // The default "Fire1" button is bound to the left mouse button's key code.
    EXPECT_TRUE(Input::GetButton("Fire1"));
}

TEST(KeyTracker, KeyDownAndUpWithinOneFrameReadAsBoth) {
    KeyTracker keys;
    InputState frame;
    keys.Down(KeyCode::W);
    keys.Up(KeyCode::W);
    // The second argument is what was held in the frame before; the empty set means nothing was
    // down.
    keys.Latch(frame, KeySet{});
    const auto w = static_cast<std::size_t>(KeyCode::W);
    EXPECT_TRUE(frame.pressed.test(w));
    EXPECT_TRUE(frame.released.test(w));
    // The held flag tells the state after the last event, so a tap within the frame leaves both
    // edges and no held key.
    EXPECT_FALSE(frame.held.test(w));
    InputState next;
    keys.Latch(next, frame.held);
    // Latching uses up the collected events, so a latch with nothing new must bring no edges.
    EXPECT_FALSE(next.pressed.test(w) || next.released.test(w));
}

TEST(KeyTracker, RepeatedDownIsNotANewPress) {
    KeyTracker keys;
    InputState first, second;
    keys.Down(KeyCode::A);
    keys.Latch(first, KeySet{});
    keys.Down(KeyCode::A);  // auto-repeat
    // The key is already in the held set of the frame before, which is how a repeat is told from a
    // press.
    keys.Latch(second, first.held);
    EXPECT_FALSE(second.pressed.test(static_cast<std::size_t>(KeyCode::A)));
    EXPECT_TRUE(second.held.test(static_cast<std::size_t>(KeyCode::A)));
}

// The phases in list order, so a comparison checks the number of touches too.
std::vector<TouchPhase> Phases() {
    std::vector<TouchPhase> out;
    for (const Touch& t : Input::touches()) out.push_back(t.phase);
    return out;
}

TEST_F(InputFixture, TouchGoesThroughBeganMovedStationaryEnded) {
    using P = TouchPhase;
    // 77 is the device's own finger id; the game is given a small id in its place.
    script.TouchDown(77, {100.0f, 200.0f});
    world.Frame();
    EXPECT_EQ(Phases(), std::vector<P>{P::Began});
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    script.TouchMove(77, {110.0f, 195.0f});
    world.Frame();
    EXPECT_EQ(Phases(), std::vector<P>{P::Moved});
    // The delta is measured from the position in the frame before.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10.0f, -5.0f));
    world.Frame();
    // A finger with no new event stays in the list, with its phase changed to Stationary.
    EXPECT_EQ(Phases(), std::vector<P>{P::Stationary});
    script.TouchUp(77);
    world.Frame();
    EXPECT_EQ(Phases(), std::vector<P>{P::Ended});
    // An ended touch is listed for one more frame at its last position, so the game can see where
    // the finger was lifted.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(110.0f, 195.0f));
    world.Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFixture, AQuickTapIsSeenAsBeganThenEnded) {
    script.TouchDown(5, {10.0f, 10.0f});
    script.TouchUp(5);
    world.Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    // A touch carries one phase a frame, so when both events arrive together the end waits for the
    // next frame; otherwise the game would miss one of them.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    world.Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    world.Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFixture, FingerIdsAreSmallAndReused) {
    script.TouchDown(1000, {1.0f, 1.0f});
    script.TouchDown(2000, {2.0f, 2.0f});
    world.Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    script.TouchUp(1000);
    // The first of these frames still lists the touch as Ended; by the second it is gone and its
    // id is free.
    world.Frames(2);
    script.TouchDown(3000, {3.0f, 3.0f});  // takes the freed id 0, listed first
    world.Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(3.0f, 3.0f));
    // The other finger keeps id 1 throughout: ids are not renumbered when one is freed.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
}

TEST_F(InputFixture, AskingForAMissingTouchIsReported) {
    world.Frame();
    // An index past the end gives back a touch with id 0 and a log entry, so the id alone does not
    // tell it from a real touch.
    EXPECT_EQ(Input::GetTouch(2).fingerId, 0);
    EXPECT_EQ(world.engine().Log().CountContaining("no touch 2"), 1);
}

// A layer over the game that has taken the keys: the game reads every key, button, axis and
// stick as released, the layer still finds them in the frame's state, and nothing is lost
// for the game once the keys are given back.
TEST_F(InputFixture, TakenKeysReadAsReleasedByTheGameButStayInTheFrame) {
    script.Hold(KeyCode::UpArrow);
    script.SetGamepadAxis(GamepadAxis::LeftX, 1.0f);
    world.Frames(30);
    ASSERT_GT(Input::GetAxis("Vertical"), 0.9f);
    input.TakeKeys(true);
    script.Tap(KeyCode::Space);
    // Long enough for the axis to fall all the way to zero, and for the tap above to come and go
    // unseen by the game.
    world.Frames(30);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f) << "the axis falls back while the keys are taken";
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(input.GetGamepadAxis(GamepadAxis::LeftX), 0.0f);
    EXPECT_FALSE(Input::GetKey(KeyCode::UpArrow));
    EXPECT_FALSE(input.anyKey());
    // The layer reads the frame's state directly, where taking the keys hides nothing.
    EXPECT_TRUE(input.state().held.test(static_cast<std::size_t>(KeyCode::UpArrow)));

    // A second tap, followed by a single frame, so that its press edge is still in the state when
    // it is looked for.
    script.Tap(KeyCode::Space);
    world.Frame();
    EXPECT_FALSE(Input::GetButtonDown("Jump"));
    EXPECT_FALSE(input.anyKeyDown());
    EXPECT_TRUE(input.state().pressed.test(static_cast<std::size_t>(KeyCode::Space)));

    input.TakeKeys(false);
    world.Frame();
    // The script never let go of the arrow or the stick, so both read again after one frame
    // without a new press.
    EXPECT_TRUE(Input::GetKey(KeyCode::UpArrow));
    EXPECT_EQ(input.GetGamepadAxis(GamepadAxis::LeftX), 1.0f);
}

}  // namespace
}  // namespace cabbie
