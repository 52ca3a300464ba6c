/*
 * Records input while a world plays, then replays the file in a fresh world and compares what the
 * game read, where it drove and what it chose. The comparisons are exact, without tolerances,
 * because a tiny difference in input grows over a drive. The recording run comes first and its
 * world ends before the replay opens the file. In a replay of uneven frames, the loop asks
 * NextFrameSeconds() for a frame's length before it steps that frame. The last cases check the end
 * of a recording, its text form, and the refusal of damaged files.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <tuple>
#include <vector>

#include "tests/engine/input/InputFixture.h"

namespace cabbie {
namespace {

using testkit::TestWorld;

// A temporary file that goes away with the test.
struct TempFile {
    std::filesystem::path path;
    // The name joins the run's seed and the running test's name, so tests do not share a file.
    // current_test_info() is null outside a test, so make these only inside one.
    explicit TempFile(const char* name)
        : path(std::filesystem::temp_directory_path() /
               (std::string(name) + "-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {}
    // Removing a file that was never written does nothing, so a test that stops early is fine.
    ~TempFile() { std::filesystem::remove(path); }
};

// What a reader of each frame saw.
struct Seen {
    // Holds the latched state and also values worked out from it: the axes depend on earlier
    // frames and frame times, so they can differ even where the states agree.
    InputState state;
    float horizontal, vertical;
    Vector3 tilt;
    bool operator==(const Seen&) const = default;
};

// A drive with keys, a stick, touches, the mouse and uneven frame times.
void Drive(ScriptedInput& s, long frame) {
    // Depends on the frame number alone, so each recording made with it is the same. Events are
    // spread out so that most of them meet others still going on, as the stick at 33 does with the
    // held up arrow.
    if (frame == 2) s.Hold(KeyCode::UpArrow);
    if (frame == 10) s.Hold(KeyCode::RightArrow);
    if (frame == 25) s.Release(KeyCode::RightArrow);
    if (frame == 30) s.Tap(KeyCode::Space);
    if (frame == 33) s.SetGamepadAxis(GamepadAxis::LeftX, -0.731f);
    if (frame == 40) s.TouchDown(9, {300.25f, 120.5f});
    if (frame > 40 && frame < 50) s.TouchMove(9, {300.25f + frame * 1.1f, 120.5f});
    if (frame == 50) s.TouchUp(9);
    // A tiny value that a fixed number of decimals would lose in the file.
    if (frame == 55) s.SetMousePosition({0.1f, 1e-7f});
    if (frame == 60) s.Scroll({0.0f, -1.5f});
    if (frame == 70) s.SetAcceleration({0.123456789f, -0.5f, -0.85f});
    if (frame == 80) s.Release(KeyCode::UpArrow);
}

// Between about 13.7 and 19.7 ms, so a replay that assumed even frames would be found out.
double FrameSeconds(int i) { return 1.0 / 60.0 + 0.003 * std::sin(i * 0.7); }

// Reads after each frame, when the latched state and the axes belong to that frame. `seconds`
// needs at least `frames` entries.
std::vector<Seen> Watch(TestWorld& world, InputModule& input, int frames,
                        const std::vector<double>& seconds) {
    std::vector<Seen> seen;
    for (int i = 0; i < frames; ++i) {
        world.Frame(seconds[static_cast<std::size_t>(i)]);
        seen.push_back({input.state(), input.GetAxis("Horizontal"), input.GetAxis("Vertical"),
                        input.acceleration()});
    }
    return seen;
}

TEST(RecordReplay, ReplayReadsEveryFrameExactlyAsRecorded) {
    constexpr int kFrames = 100;
    TempFile file("cabbie-input");
    std::vector<double> seconds;
    for (int i = 0; i < kFrames; ++i) seconds.push_back(FrameSeconds(i));

    std::vector<Seen> recorded;
    {
        // The block ends the recording world before the replay below opens the file.
        TestWorld world;
        auto& input = world.engine().EnsureModule<InputModule>();
        input.UseScriptedInput().SetScript(Drive);
        ASSERT_TRUE(input.StartRecording(file.path));
        recorded = Watch(world, input, kFrames, seconds);
        EXPECT_EQ(input.recorder()->framesWritten(), kFrames);
    }

    TestWorld world;
    auto& input = world.engine().EnsureModule<InputModule>();
    ASSERT_TRUE(input.StartReplay(file.path));
    ASSERT_EQ(input.replay()->frameCount(), static_cast<std::size_t>(kFrames));
    // The replay hands back the recorded frame times for the loop to step with.
    std::vector<double> replayedSeconds;
    for (int i = 0; i < kFrames; ++i) {
        // Asked before the frame is stepped, because the frame then plays the input that was
        // recorded with this length. It has a value only while frames remain.
        replayedSeconds.push_back(*input.replay()->NextFrameSeconds());
        world.Frame(replayedSeconds.back());
        const Seen now{input.state(), input.GetAxis("Horizontal"), input.GetAxis("Vertical"),
                       input.acceleration()};
        // Stops at the first frame that differs, since later ones would mostly differ as a result
        // of it.
        ASSERT_EQ(now, recorded[static_cast<std::size_t>(i)]) << "frame " << i;
    }
    // Compared as exact doubles, so the file has to keep their full precision.
    EXPECT_EQ(replayedSeconds, seconds);
    EXPECT_TRUE(input.replay()->finished());
    // With the frames used up there is no length to give, which tells a loop that the replay is
    // over.
    EXPECT_EQ(input.replay()->NextFrameSeconds(), std::nullopt);
}

// Steers like a taxi from the axes, so any drift in replayed input moves it elsewhere.
class Driver : public Component {
public:
    // Each frame builds on the pose of the last, so one wrong frame changes the end. At full axis,
    // a frame of 1/60 s turns the car by 1.5 degrees and moves it by 0.2.
    void Update() override {
        Transform& t = transform();
        heading += 90.0f * Input::GetAxis("Horizontal") * Time::deltaTime();
        t.setRotation(math::Euler(0.0f, heading, 0.0f));
        t.setPosition(t.position() +
                      t.forward() * (12.0f * Input::GetAxis("Vertical") * Time::deltaTime()));
        // A press edge that is lost or doubled changes the height by a whole unit.
        if (Input::GetButtonDown("Jump")) t.setPosition(t.position() + Vector3(0.0f, 1.0f, 0.0f));
        // Touch motion pushes the car sideways, so the touches' deltas count in the final pose as
        // well.
        for (const Touch& touch : Input::touches())
            if (touch.phase == TouchPhase::Moved)
                t.setPosition(t.position() + Vector3(touch.deltaPosition.x * 0.01f, 0.0f, 0.0f));
    }
    float heading = 0.0f;
};

TEST(RecordReplay, AReplayedDriveEndsInTheSamePose) {
    TempFile file("cabbie-drive");
    // Both runs share this code, and differ only in where the input and the frame times come from.
    auto drive = [&](bool record) {
        TestWorld world;
        auto& input = world.engine().EnsureModule<InputModule>();
        if (record) {
            input.UseScriptedInput().SetScript(Drive);
            EXPECT_TRUE(input.StartRecording(file.path));
        } else {
            EXPECT_TRUE(input.StartReplay(file.path));
        }
        auto& taxi = GameObject::Create("taxi").AddComponent<Driver>();
        for (int i = 0; i < 100; ++i)
            world.Frame(record ? FrameSeconds(i) : *input.replay()->NextFrameSeconds());
        // Position and rotation are copied out, because the car goes away with the world.
        return std::pair{taxi.transform().position(), taxi.transform().rotation()};
    };
    const auto recorded = drive(true);
    const auto replayed = drive(false);
    // Without this, two runs that both stood still would pass.
    EXPECT_GT(glm::length(recorded.first), 1.0f);  // it did go somewhere
    EXPECT_EQ(replayed.first, recorded.first);
    EXPECT_EQ(replayed.second, recorded.second);
}

TEST(RecordReplay, OnScreenControlsReplayWithoutTheirWidgets) {
    TempFile file("cabbie-widgets");
    // What the game reads from the on-screen controls in one frame, including the button's edges.
    struct Widgets {
        float joystick;
        bool held, down, up;
        bool operator==(const Widgets&) const = default;
    };
    auto play = [&](bool record) {
        TestWorld world;
        auto& input = world.engine().EnsureModule<InputModule>();
        // Named before the widgets first answer, as the game names its on-screen controls.
        input.BindButton("HorizontalJoystick", {});
        input.BindButton("Nitro", {});
        if (record) {
            input.UseScriptedInput();
            EXPECT_TRUE(input.StartRecording(file.path));
        } else {
            EXPECT_TRUE(input.StartReplay(file.path));
        }
        std::vector<Widgets> seen;
        for (int i = 0; i < 40; ++i) {
            // The frame comes before the widgets' answers, so what they set in round i is first
            // recorded here in round i + 1.
            world.Frame();
            seen.push_back({input.GetAxis("HorizontalJoystick"), input.GetButton("Nitro"),
                            input.GetButtonDown("Nitro"), input.GetButtonUp("Nitro")});
            // The widgets answer fingers in the UI pass, after the frame's Update. In the
            // replay they play along wrongly and must not be heard.
            const float sign = record ? 1.0f : -1.0f;
            input.SetVirtualAxis("HorizontalJoystick", sign * std::sin(i * 0.3f));
            // In the recording the button is on for three rounds of seven: set after frame 0 and
            // cleared after frame 3, it goes down in frame 1 and comes up in frame 4. The replay's
            // widget switches in every round, so any of it that got through would show.
            input.SetVirtualButton("Nitro", record ? i % 7 < 3 : i % 2 == 0);
        }
        return seen;
    };
    const auto recorded = play(true);
    const auto replayed = play(false);
    EXPECT_EQ(replayed, recorded);
    // Makes sure the button was really pressed, as two runs without a press would also be equal.
    EXPECT_TRUE(
        std::any_of(recorded.begin(), recorded.end(), [](const Widgets& w) { return w.down; }));
}

// An on-screen stick moved by its widget in every sub-frame of slow frames: what the game
// read of it replays exactly, since a move inside a slow frame counts from the next one.
TEST(RecordReplay, OnScreenControlsMovedInsideSlowFramesReplay) {
    TempFile file("cabbie-widgets-slow");
    class Widget : public Component {
    public:
        // Runs after the sub-frame's Update, so the reader has already taken its value when the
        // stick moves.
        void LateUpdate() override {
            // The frame count also rises with each sub-frame, so the stick gets a new value inside
            // a slow frame, not just between two.
            const float t = static_cast<float>(Time::frameCount());
            Engine::Current().EnsureModule<InputModule>().SetVirtualAxis("HorizontalJoystick", std::sin(t * 0.3f));
        }
    };
    class Reader : public Component {
    public:
        // One value for each sub-frame, so the sizes compared below count sub-frames.
        void Update() override { read.push_back(Input::GetAxis("HorizontalJoystick")); }
        std::vector<float> read;
    };
    auto play = [&](bool record) {
        // The second argument limits a logic frame to 1/60 s; longer frames are split.
        TestWorld world(1, 1.0 / 60.0);
        auto& input = world.engine().EnsureModule<InputModule>();
        input.BindButton("HorizontalJoystick", {});
        if (record) {
            input.UseScriptedInput();
            EXPECT_TRUE(input.StartRecording(file.path));
        } else {
            EXPECT_TRUE(input.StartReplay(file.path));
        }
        auto& reader = GameObject::Create("reader").AddComponent<Reader>();
        GameObject::Create("widget").AddComponent<Widget>();
        for (int i = 0; i < 12; ++i) world.Frame(0.25);
        return reader.read;
    };
    const auto recorded = play(true);
    const auto replayed = play(false);
    // Each 0.25 s frame makes 0.25 * 60 = 15 sub-frames, and there are 12 of them.
    ASSERT_EQ(recorded.size(), 12u * 15u);
    EXPECT_NE(recorded.front(), recorded.back());  // it moved
    EXPECT_EQ(replayed, recorded);
}

TEST(RecordReplay, AfterTheLastFrameEverythingIsLetGo) {
    // A recording of one frame that stops with a key and a finger still down.
    RecordedFrame f;
    f.frameSeconds = 0.02;
    f.state.held.set(static_cast<std::size_t>(KeyCode::UpArrow));
    f.state.touches.push_back({0, {5.0f, 5.0f}, {0.0f, 0.0f}, TouchPhase::Stationary});
    TestWorld world;
    auto& input = world.engine().EnsureModule<InputModule>();
    // The module takes over the source, here a replay built from frames in memory instead of a
    // file.
    input.UseSource(std::make_unique<InputReplay>(std::vector<RecordedFrame>{f}));
    world.Frame();
    EXPECT_TRUE(input.GetKey(KeyCode::UpArrow));
    // The replay has run out, and this frame lets go of what was left: the key gets its up edge
    // and the touch is cancelled. Without it the car would go on accelerating after the recording
    // ends.
    world.Frame();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::UpArrow));
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
    // The letting go lasts one frame; after that nothing is held and no edge comes again.
    world.Frame();
    EXPECT_FALSE(input.anyKey());
    EXPECT_FALSE(input.GetKeyUp(KeyCode::UpArrow));
    EXPECT_EQ(input.touchCount(), 0);
}

TEST(RecordReplay, FramesSurviveTheTextFormExactly) {
    RecordedFrame f;
    // A third has no exact decimal form, so it comes back equal only if enough digits are written.
    f.frameSeconds = 1.0 / 3.0;
    f.state.held.set(static_cast<std::size_t>(KeyCode::JoystickButton14));
    // Key code None is included so that each code has a name the parser can read back.
    f.state.pressed.set(static_cast<std::size_t>(KeyCode::None));
    f.state.released.set(static_cast<std::size_t>(KeyCode::Mouse4));
    // The same key may appear twice, and edges at the very start and end of the frame are both
    // valid.
    f.state.keyEdges = {{KeyCode::Mouse4, 0.0f, false}, {KeyCode::LeftArrow, 0.33333334f, true},
                        {KeyCode::LeftArrow, 1.0f, false}};
    f.state.mousePosition = {0.1f, -3.4e38f};
    // 1e-45f becomes the smallest float above zero, and the position above is close to the lowest
    // float: both ends of the range must survive.
    f.state.mouseDelta = {1e-45f, 7.0f};
    f.state.mouseScrollDelta = {0.0f, -2.5f};
    f.state.touches = {{0, {1.5f, 2.5f}, {0.3f, -0.7f}, TouchPhase::Moved},
                       {3, {9.0f, 8.0f}, {0.0f, 0.0f}, TouchPhase::Canceled}};
    // 0.99999994f is the float just below 1, and must not be rounded up to it.
    f.state.gamepadAxes = {0.1f, -0.2f, 0.3f, -1.0f, 1.0f, 0.99999994f};
    f.state.hasAccelerometer = true;
    f.state.acceleration = {0.7071068f, 0.0f, -0.7071068f};
    f.state.screenSize = {2400.0f, 1080.0f};
    // The second name contains the separators of the text form, so names have to be escaped for
    // the line to be split correctly.
    f.virtualAxes = {{"HorizontalJoystick", -0.33333334f}, {"odd name;x:=%,", 1e-20f}};
    f.virtualButtons = {{"Nitro", true, true, false}, {"Hand Brake", false, false, true}};
    const auto back = ParseRecordedFrame(FormatRecordedFrame(f));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, f);
    // A frame with nothing in it makes the round trip too.
    EXPECT_EQ(ParseRecordedFrame(FormatRecordedFrame(RecordedFrame{})), RecordedFrame{});
}

// Chooses like a program driving in the player's place, once per fixed step.
class StepChooser : public Component {
public:
    // Called once per fixed step, which may be several times a frame, so the recording has to keep
    // the values by step.
    void FixedUpdate() override {
        const float n = static_cast<float>(steps++);
        // In a replay it offers 9 and 9, which no recorded step has. Step 3 of the recording, for
        // example, offers 0.3 and -1/3.
        std::vector<float> own = replaying ? std::vector<float>{9.0f, 9.0f} : std::vector<float>{0.1f * n, -1.0f / 3.0f};
        // What comes back is what counts: its own values while recording, the recorded ones while
        // replaying.
        chosen.push_back(Engine::Current().EnsureModule<InputModule>().PassStepValues("Autopilot", own));
    }
    bool replaying = false;
    int steps = 0;
    std::vector<std::vector<float>> chosen;
};

// How the run began and what the autopilot chose at each fixed step come back from the file;
// while the replay plays, the recorded choices stand in for the program's own.
TEST(RecordReplay, TheStartAndTheStepChoicesReplay) {
    TempFile file("cabbie-steps");
    // Name and value pairs kept at the head of the file; the last has separators in its name and a
    // space in its value, to check that they are escaped.
    RecordingStart start;
    start.Add("mode", "1");
    start.Add("store.i", "Cash=250");
    start.Add("odd name =;%", "two words");
    auto play = [&](bool record) {
        TestWorld world;
        auto& input = world.engine().EnsureModule<InputModule>();
        if (record) {
            input.UseScriptedInput();
            EXPECT_TRUE(input.StartRecording(file.path, start));
        } else {
            std::string why;
            // Loaded apart from the module, so that the start can be read before the replay
            // begins, as a game would need it to set up the same run.
            auto replay = InputReplay::Load(file.path, &why);
            EXPECT_TRUE(replay) << why;
            if (!replay) return std::vector<std::vector<float>>{};
            EXPECT_EQ(replay->start(), start);
            EXPECT_EQ(replay->start().Find("mode"), "1");
            // The module takes ownership, so the start has to be read before this line.
            input.StartReplay(std::move(replay));
        }
        auto& chooser = GameObject::Create("pilot").AddComponent<StepChooser>();
        chooser.replaying = !record;
        for (int i = 0; i < 6; ++i) world.Frame(0.05);  // two or three fixed steps a frame
        return chooser.chosen;
    };
    const auto recorded = play(true);
    const auto replayed = play(false);
    // More choices than frames shows that some frames took several steps.
    ASSERT_GT(recorded.size(), 6u);
    EXPECT_EQ(replayed, recorded);
}

// A slow run plays its frames as sub-frames; the recording keeps the real frames, and the
// replay, stepping the recorded frame times, plays the same sub-frames: the same drive, the
// same step choices, one recorded frame per real frame.
TEST(RecordReplay, ASlowRunPlayedInSubFramesReplaysExactly) {
    constexpr int kFrames = 40;
    constexpr double kLimit = 1.0 / 60.0;  // s
    TempFile file("cabbie-subframes");
    auto play = [&](bool record) {
        // Both runs need the same limit, as it decides how a frame is cut into sub-frames.
        TestWorld world(1, kLimit);
        auto& input = world.engine().EnsureModule<InputModule>();
        if (record) {
            input.UseScriptedInput().SetScript(Drive);
            EXPECT_TRUE(input.StartRecording(file.path));
        } else {
            EXPECT_TRUE(input.StartReplay(file.path));
        }
        auto& taxi = GameObject::Create("taxi").AddComponent<Driver>();
        auto& chooser = GameObject::Create("pilot").AddComponent<StepChooser>();
        // The replaying chooser offers wrong values, so its choices match only if the recorded
        // ones are used.
        chooser.replaying = !record;
        // 2.5 to 5 frames a second, so each frame plays as 12 to 24 sub-frames.
        for (int i = 0; i < kFrames; ++i)
            world.Frame(record ? 0.3 + 0.1 * std::sin(i * 0.7) : *input.replay()->NextFrameSeconds());
        if (record) {
            // The recorder counts real frames, not the sub-frames they are played in.
            EXPECT_EQ(input.recorder()->framesWritten(), kFrames);
        }
        // Shows that sub-frames were really played: 40 frames of at least 12 make 480 or more,
        // well over 400.
        EXPECT_GT(world.engine().GetClock().frameCount, 10L * kFrames);
        return std::tuple{taxi.transform().position(), taxi.transform().rotation(), chooser.chosen};
    };
    const auto recorded = play(true);
    const auto replayed = play(false);
    EXPECT_GT(glm::length(std::get<0>(recorded)), 1.0f);  // it did go somewhere
    EXPECT_EQ(std::get<0>(replayed), std::get<0>(recorded));
    EXPECT_EQ(std::get<1>(replayed), std::get<1>(recorded));
    EXPECT_EQ(std::get<2>(replayed), std::get<2>(recorded));
}

TEST(RecordReplay, DamagedRecordingsAreRefused) {
    struct Case {
        const char* what;
        const char* text;
        const char* says;  // part of the reason given
    };
    for (auto [what, text, says] :
         {Case{"no header", "dt=0.01 held=-\n", "not an input recording"},
          Case{"older format", "cabbie-input 1\ndt=0.01 held=-\n", "format version 1"},
          Case{"frames without key times", "cabbie-input 2\ndt=0.01 held=-\n", "format version 2"},
          Case{"key edge out of the frame", "cabbie-input 3\ndt=0.01 held=A edges=A:1.5:d\n", "line 2"},
          Case{"key edges out of order", "cabbie-input 3\ndt=0.01 held=- edges=A:0.5:d;A:0.25:u\n", "line 2"},
          Case{"unknown key", "cabbie-input 3\ndt=0.01 held=Warp\n", "line 2"},
          Case{"bad number", "cabbie-input 3\ndt=zero held=-\n", "line 2"},
          Case{"short mouse", "cabbie-input 3\ndt=0.01 mouse=1,2\n", "line 2"},
          Case{"bad touch phase", "cabbie-input 3\ndt=0.01 touch=0:Q:1:1:0:0\n", "line 2"},
          Case{"cut escape", "cabbie-input 3\ndt=0.01 vaxis=Steer%2:1\n", "line 2"},
          Case{"bad button flags", "cabbie-input 3\ndt=0.01 vbutton=Nitro:hd\n", "line 2"},
          Case{"bad step value", "cabbie-input 3\ndt=0.01 step=Autopilot:0.5,x\n", "line 2"},
          Case{"start after frames", "cabbie-input 3\ndt=0.01\nstart mode 0\n", "line 3"},
          Case{"frames missing", "cabbie-input 3\nstart mode 0\ndt=0.01\nend 2\n", "1 frames"},
          Case{"past the end", "cabbie-input 3\ndt=0.01\nend 1\ndt=0.01\n", "line 4"}}) {
        TempFile file("cabbie-bad");
        // The stream is a temporary: it is closed at the end of this statement, and the text is on
        // disk before Load reads it.
        std::ofstream(file.path) << text;
        std::string error;
        EXPECT_EQ(InputReplay::Load(file.path, &error), nullptr) << what;
        // The reason is matched in part only, so its wording can change as long as it still names
        // the place or the cause.
        EXPECT_NE(error.find(says), std::string::npos) << what << ": " << error;
    }
    TestWorld world;
    auto& input = world.engine().EnsureModule<InputModule>();
    // At the module, a file that cannot be opened gives false, leaves no replay in place and adds
    // one log entry; it does not stop the game.
    EXPECT_FALSE(input.StartReplay("/nonexistent/replay.txt"));
    EXPECT_EQ(input.replay(), nullptr);
    EXPECT_EQ(world.engine().Log().CountContaining("cannot replay"), 1);
}

}  // namespace
}  // namespace cabbie
