// A slow frame's input is latched once and shared out over its sub-frames: each edge shows
// in exactly one, the one its time falls in (the first when it has none), and held keys stay
// held from the moment they went down.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/FramePart.h"

namespace cabbie {
namespace {

constexpr int kParts = 15;  // 0.25 s at 1/60 s
constexpr auto kKey = KeyCode::LeftArrow;
// The key sets in InputState are indexed by the key code's number.
constexpr auto kIndex = static_cast<std::size_t>(KeyCode::LeftArrow);

// The parts in which `test` holds for the key.
template <class F>
std::vector<int> PartsWhere(const InputState& whole, F&& test) {
    // Each part is cut afresh from the same whole frame, so the result does not depend on the
    // parts before it.
    std::vector<int> out;
    for (int p = 0; p < kParts; ++p)
        if (test(FramePart(whole, p, kParts))) out.push_back(p);
    return out;
}
// The parts from `from` up to but not including `to`, so Range(6, kParts) is 6 to 14.
std::vector<int> Range(int from, int to) {
    std::vector<int> out;
    for (int p = from; p < to; ++p) out.push_back(p);
    return out;
}

bool Pressed(const InputState& s) { return s.pressed.test(kIndex); }
bool Released(const InputState& s) { return s.released.test(kIndex); }
bool Held(const InputState& s) { return s.held.test(kIndex); }

TEST(FramePart, EachKeyEdgeShowsInTheSubFrameItsTimeFallsIn) {
    // The three flags are what the latch stores for the whole frame, with heldAtEnd as the state
    // after its last edge. The three lists are the parts expected to show the press, the release
    // and the held key.
    struct Case {
        const char* what;
        std::vector<KeyEdge> edges;
        bool heldAtEnd, pressed, released;
        std::vector<int> pressedIn, releasedIn, heldIn;
    };
    // A part's held state is the one at its own end. A release at 0.10 is at 1.5 parts, so the key
    // is held in part 0 only, though the whole frame says it is up. A tap from 0.43 to 0.47 runs
    // from 6.45 to 7.05 and is held in part 6 alone; one from 0.41 to 0.42 lies wholly in part 6
    // and is held in none. A press at 1.0 would fall in part 15 and is brought back to 14.
    const Case cases[] = {
        // 0.43 of 15 parts is 6.45: the seventh part (6).
        {"a press at 43 %", {{kKey, 0.43f, true}}, true, true, false, {6}, {}, Range(6, kParts)},
        {"a release at 10 %", {{kKey, 0.10f, false}}, false, false, true, {}, {1}, {0}},
        {"a tap from 43 % to 47 %", {{kKey, 0.43f, true}, {kKey, 0.47f, false}}, false, true, true, {6}, {7}, {6}},
        {"a tap inside one part", {{kKey, 0.41f, true}, {kKey, 0.42f, false}}, false, true, true, {6}, {6}, {}},
        {"a press as the frame begins", {{kKey, 0.0f, true}}, true, true, false, {0}, {}, Range(0, kParts)},
        {"a press as the frame ends", {{kKey, 1.0f, true}}, true, true, false, {14}, {}, {14}},
        {"a press without a time", {}, true, true, false, {0}, {}, Range(0, kParts)},
        {"a key held all along", {}, true, false, false, {}, {}, Range(0, kParts)},
    };
    for (const Case& c : cases) {
        InputState whole;
        whole.held.set(kIndex, c.heldAtEnd);
        whole.pressed.set(kIndex, c.pressed);
        whole.released.set(kIndex, c.released);
        // The edge list may be empty while a pressed flag is set; such a press counts as made when
        // the frame began.
        whole.keyEdges = c.edges;
        EXPECT_EQ(PartsWhere(whole, Pressed), c.pressedIn) << c.what;
        EXPECT_EQ(PartsWhere(whole, Released), c.releasedIn) << c.what;
        EXPECT_EQ(PartsWhere(whole, Held), c.heldIn) << c.what;
    }
}

TEST(FramePart, AnEdgeKeepsItsMomentWithinItsSubFrame) {
    InputState whole;
    whole.pressed.set(kIndex);
    whole.released.set(kIndex);
    whole.keyEdges = {{kKey, 0.43f, true}, {kKey, 0.47f, false}};
    // The names count from zero: this is part 6, with six parts before it.
    const InputState sixth = FramePart(whole, 6, kParts);
    ASSERT_EQ(sixth.keyEdges.size(), 1u);
    EXPECT_TRUE(sixth.keyEdges[0].down);
    // An edge's moment is rescaled to the part that holds it: 0.43 * 15 = 6.45, which leaves 0.45
    // of the way through part 6. Fixed steps inside the part can then place it as they would in a
    // whole frame.
    EXPECT_NEAR(sixth.keyEdges[0].at, 0.45f, 1e-4f);  // 6.45 parts in
    const InputState seventh = FramePart(whole, 7, kParts);
    ASSERT_EQ(seventh.keyEdges.size(), 1u);
    EXPECT_FALSE(seventh.keyEdges[0].down);
    EXPECT_NEAR(seventh.keyEdges[0].at, 0.05f, 1e-4f);  // 7.05 parts in
    EXPECT_TRUE(FramePart(whole, 8, kParts).keyEdges.empty());
}

TEST(FramePart, MovementTextAndTouchEdgesBelongToTheFirstSubFrame) {
    InputState whole;
    whole.mouseDelta = {12.0f, -3.0f};
    whole.mouseScrollDelta = {0.0f, 1.0f};
    whole.typedText = "ab";
    whole.mousePosition = {300.0f, 200.0f};
    whole.touches = {Touch{0, {10.0f, 20.0f}, {4.0f, 0.0f}, TouchPhase::Began},
                     Touch{1, {50.0f, 60.0f}, {1.0f, 1.0f}, TouchPhase::Moved},
                     Touch{2, {90.0f, 90.0f}, {0.0f, 0.0f}, TouchPhase::Ended}};
    // With no key edges to move elsewhere, the first part has to equal the whole frame in every
    // field.
    EXPECT_EQ(FramePart(whole, 0, kParts), whole);
    const InputState later = FramePart(whole, 3, kParts);
    // Movement is an amount, not a state: repeated in all 15 parts, it would be counted 15 times.
    EXPECT_EQ(later.mouseDelta, Vector2(0.0f));
    EXPECT_EQ(later.mouseScrollDelta, Vector2(0.0f));
    EXPECT_TRUE(later.typedText.empty());
    // The position is a state, so later parts repeat it.
    EXPECT_EQ(later.mousePosition, whole.mousePosition);
    // The fingers still down stand where they were; the one lifted is gone.
    ASSERT_EQ(later.touches.size(), 2u);
    // Began and Moved both turn into Stationary, otherwise a touch would seem to begin again in
    // each part.
    for (const Touch& t : later.touches) {
        EXPECT_EQ(t.phase, TouchPhase::Stationary) << t.fingerId;
        EXPECT_EQ(t.deltaPosition, Vector2(0.0f)) << t.fingerId;
    }
    EXPECT_EQ(later.touches[1].position, Vector2(50.0f, 60.0f));
}

TEST(FramePart, AFrameOfOnePartIsTheWholeFrame) {
    InputState whole;
    whole.pressed.set(kIndex);
    whole.keyEdges = {{kKey, 0.5f, true}};
    whole.held.set(kIndex);
    // Cutting into one part leaves the edge's moment at 0.5 as well, so ordinary frames can take
    // the same path as slow ones.
    EXPECT_EQ(FramePart(whole, 0, 1), whole);
}

}  // namespace
}  // namespace cabbie
