/*
 * Exercises sliders, input fields, toggles, drag areas and text through simulated pointers and
 * typed text, and checks values, callbacks and drawn quads. The slider and input field fixtures
 * build the widget from its parts and log its callbacks in vectors, so tests can check how often a
 * callback ran and with what. Toggles come from a helper method, and the drag and text tests use
 * the base fixture directly. Rectangles and the draw list are renewed by a frame, so checks on
 * them run one first.
 */
#include <SDL.h>

#include "engine/input/InputModule.h"
#include "engine/input/InputRecording.h"
#include "engine/ui/DragArea.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace cabbie::uitest {
namespace {

class SliderTest : public UiFixture {
protected:
    SliderTest() {
        GameObject& bar = Widget("Frontslider", {0, 0}, {1000, 60});
        GameObject& fillArea = Widget("FillArea", bar, {0, 0}, {0, 0}, {0, 0}, {0, 0}, false);
        fillArea.GetComponent<RectTransform>()->Stretch();
        GameObject& fill = Widget("Fill", fillArea, {0, 0}, {0, 0}, {0, 0}, {0, 0});
        // Size left here would be added to the share the slider gives the fill, and the width
        // would no longer match the value.
        fill.GetComponent<RectTransform>()->sizeDelta = {0, 0};
        slider = &bar.AddComponent<Slider>();
        slider->fillRect = fill.GetComponent<RectTransform>();
        slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
        world.Frame();
    }
    Slider* slider = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, DraggingSetsTheValueAlongTheBar) {
    slider->setMinValue(0.1f);
    slider->setMaxValue(0.5f);
    // Changing the range may itself move the value and notify, so the log is emptied before the
    // drag.
    changes.clear();
    // Points are fractions of the widget, not pixels or slider values.
    ASSERT_TRUE(ui.Drag("Canvas/Frontslider", {0.1f, 0.5f}, {0.75f, 0.5f}));
    // Three quarters of the way through a range of 0.1 to 0.5 is 0.1 + 0.4 * 0.75 = 0.4.
    EXPECT_NEAR(slider->value(), 0.1f + 0.4f * 0.75f, 1e-4f);
    ASSERT_FALSE(changes.empty());
    EXPECT_FLOAT_EQ(changes.back(), slider->value());
    // The press itself jumped to where it landed.
    EXPECT_NEAR(changes.front(), 0.1f + 0.4f * 0.1f, 1e-4f);
    world.Frame();
    const UiRect& fill = ScreenRect(*GameObject::Find("Canvas/Frontslider/FillArea/Fill"));
    const UiRect& bar = ScreenRect(*GameObject::Find("Canvas/Frontslider"));
    // The fill follows the position within the range, 0.75, not the value 0.4.
    EXPECT_NEAR(fill.width(), bar.width() * 0.75f, 0.5f);
    EXPECT_NEAR(fill.min.x, bar.min.x, 0.01f);
}

TEST_F(SliderTest, DraggingPastTheEndsClamps) {
    // The pointer ends well outside the bar, yet the drag still belongs to the slider and the
    // value stops at the end of the default range, 0 to 1.
    ui.Drag("Canvas/Frontslider", {0.5f, 0.5f}, {1.6f, 0.5f});
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    ui.Drag("Canvas/Frontslider", {0.5f, 0.5f}, {-3.0f, 0.5f});
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
}

TEST_F(SliderTest, SettingTheValueNotifiesOnlyOnAChange) {
    slider->setMaxValue(10.0f);
    slider->wholeNumbers = true;
    changes.clear();
    slider->setValue(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
    // Rounding comes before the comparison, so 3.2 becomes 3, equals the current value and does
    // not notify.
    slider->setValue(3.2f);  // still 3
    slider->SetValueWithoutNotify(7.0f);
    EXPECT_FLOAT_EQ(slider->value(), 7.0f);
    // Clamped to the maximum, so listeners get 10, not 25. The silent change to 7 is missing from
    // the log.
    slider->setValue(25.0f);
    EXPECT_EQ(changes, (std::vector<float>{3.0f, 10.0f}));
}

TEST_F(SliderTest, VerticalAndReversedDirections) {
    struct Case {
        Slider::Direction direction;
        Vector2 at;  // fraction of the bar, y up
        float expected;
    };
    for (const Case& c : {Case{Slider::Direction::RightToLeft, {0.2f, 0.5f}, 0.8f},
                          Case{Slider::Direction::BottomToTop, {0.5f, 0.3f}, 0.3f},
                          Case{Slider::Direction::TopToBottom, {0.5f, 0.3f}, 0.7f}}) {
        slider->direction = c.direction;
        // Starting and ending at one point makes this a press in place. Right to left, 0.2 along
        // the bar reads as 1 - 0.2 = 0.8.
        ui.Drag("Canvas/Frontslider", c.at, c.at, 1);
        EXPECT_NEAR(slider->value(), c.expected, 1e-3f);
    }
}

class InputFieldTest : public UiFixture {
protected:
    InputFieldTest() {
        GameObject& box = Widget("EnterNPText", {0, 200}, {600, 100});
        GameObject& label = Widget("Text", box, {0, 0}, {0, 0}, {0, 0}, {0, 0}, false);
        label.GetComponent<RectTransform>()->Stretch();
        GameObject& hint = Widget("Placeholder", box, {0, 0}, {0, 0}, {0, 0}, {0, 0}, false);
        hint.GetComponent<RectTransform>()->Stretch();
        hint.AddComponent<Text>().text = "Enter plate";
        field = &box.AddComponent<InputField>();
        // The field is wired to its two Text parts by hand: one shows what was typed, the other
        // the hint while the field is empty.
        field->textComponent = label.AddComponent<Text>();
        field->placeholder = hint.GetComponent<Text>();
        field->characterLimit = 7;
        field->onValueChanged.AddListener([this](const std::string& s) { values.push_back(s); });
        field->onEndEdit.AddListener([this](const std::string& s) { ended.push_back(s); });
        // A widget that is not a field, for presses meant to take the focus away.
        Widget("Elsewhere", {0, -300}, {200, 200});
        world.Frame();
    }
    // A focused field ends its edit when the world goes; these lists go first.
    ~InputFieldTest() override {
        field->onValueChanged.RemoveAllListeners();
        field->onEndEdit.RemoveAllListeners();
    }
    InputField* field = nullptr;
    std::vector<std::string> values;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TypingNeedsFocusAndStopsAtTheLimitInCharacters) {
    // Nothing has the focus yet, so this text is dropped and does not turn up after the click.
    ui.TypeText("LOST");
    EXPECT_EQ(field->text(), "");
    ASSERT_TRUE(ui.Click("Canvas/EnterNPText"));
    EXPECT_TRUE(field->isFocused());
    ui.TypeText("TAXİ");  // dotted capital I: two bytes, one character
    // Four characters are already in, so three of these four fit and the last 7 is dropped. The
    // result is seven characters but ten bytes, so counting bytes would cut it earlier.
    ui.TypeText("ßü77");
    EXPECT_EQ(field->text(), "TAXİßü7");
    EXPECT_EQ(values.back(), "TAXİßü7");
    EXPECT_FALSE(field->placeholder->enabled());
    EXPECT_EQ(field->textComponent->text, "TAXİßü7");
}

TEST_F(InputFieldTest, BackspaceRemovesWholeCharacters) {
    ui.Click("Canvas/EnterNPText");
    ui.TypeText("मुंबई");
    // The last letter takes three bytes in UTF-8; removing a single byte would leave broken text.
    ui.PressBackspace();
    EXPECT_EQ(field->text(), "मुंब");
    // More presses than there are characters left, so the later ones meet an empty field and must
    // do nothing.
    for (int i = 0; i < 10; ++i) ui.PressBackspace();
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(field->placeholder->enabled());
}

TEST_F(InputFieldTest, ControlCharactersAreDroppedAndCodeIsCutToTheLimit) {
    // The literal is split because \x7F would otherwise take the E and F after it as more hex
    // digits. Newline, tab and delete are dropped, then the ten letters left are cut to seven.
    field->setText("AB\nC\tD\x7F" "EFGHIJ");
    EXPECT_EQ(field->text(), "ABCDEFG");
    EXPECT_EQ(values, (std::vector<std::string>{"ABCDEFG"}));
    field->SetTextWithoutNotify("XY");
    EXPECT_EQ(field->text(), "XY");
    EXPECT_EQ(values.size(), 1u);
}

TEST_F(InputFieldTest, ReturnOrAPressElsewhereEndsTheEdit) {
    ui.Click("Canvas/EnterNPText");
    ui.TypeText("CAB");
    ui.PressReturn();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"CAB"}));
    // Focused again without typing: the second edit still reports its end although the text has
    // not changed.
    ui.Click("Canvas/EnterNPText");
    ui.Click("Canvas/Elsewhere");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_EQ(ui.focusedField(), nullptr);
}

TEST_F(InputFieldTest, FocusedFieldShowsABlinkingCaretAfterTheText) {
    // Glyphs are drawn with a texture, so they are left out, and a quad has six indices. The count
    // is compared with one taken before the focus, so the caret shows up as one more quad.
    auto caretQuads = [&] {  // plain-colour quads drawn
        std::uint32_t indices = 0;
        for (const UiDrawCommand& c : ui.drawList().commands)
            if (!c.texture) indices += c.indexCount;
        return static_cast<int>(indices / 6);
    };
    const int images = caretQuads();  // the plain-colour images of the screen
    ui.Click("Canvas/EnterNPText");
    ui.TypeText("AB");
    world.Frame();
    EXPECT_EQ(caretQuads(), images + 1);
    // The caret sits after the last glyph.
    const UiDrawList& list = ui.drawList();
    float glyphRight = 0.0f, caretLeft = 0.0f;
    for (const UiDrawCommand& c : list.commands)
        for (std::uint32_t i = c.firstIndex; i < c.firstIndex + c.indexCount; ++i) {
            const float x = list.vertices[list.indices[i]].position.x;
            // The placeholder is hidden once there is text, so the rightmost textured vertex
            // belongs to the last typed glyph.
            if (c.texture) glyphRight = std::max(glyphRight, x);
        }
    const Text& label = *field->textComponent;
    EXPECT_TRUE(label.showCaret);
    const UiRect r = ScreenRect(label.gameObject());
    // Worked out from the layout: the left edge of the label plus the start and width of its last
    // line. The check allows 6 pixels, since a glyph's advance can reach past its visible edge.
    caretLeft = r.min.x + label.layout().lines.back().x + label.layout().lines.back().width;
    EXPECT_NEAR(caretLeft, glyphRight, 6.0f);
    // The extra 0.05 seconds puts the check just past the switch and not on it. The next run lasts
    // one whole interval, so it lands equally far into the following phase.
    world.Run(InputField::kCaretBlink + 0.05);
    EXPECT_EQ(caretQuads(), images);  // off
    world.Run(InputField::kCaretBlink);
    EXPECT_EQ(caretQuads(), images + 1);  // on again
    ui.PressReturn();
    world.Frame();
    EXPECT_EQ(caretQuads(), images);
}

// SDL's events reach the field through the frame's latched input, as the pointers do.
TEST_F(InputFieldTest, SdlTextInputAndKeysReachTheFocusedField) {
    InputModule& input = world.engine().EnsureModule<InputModule>();
    ui.Click("Canvas/EnterNPText");
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event holds a fixed array, so the copy is bounded by its size.
    std::snprintf(e.text.text, sizeof(e.text.text), "%s", "Ж9");
    input.OnSdlEvent(e);
    // The text gets a frame of its own, so the field already holds the 9 when the backspace
    // arrives.
    world.Frame();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    input.OnSdlEvent(key);
    // Pressed and released before the same frame, and the backspace must still count.
    key.type = SDL_KEYUP;
    input.OnSdlEvent(key);
    world.Frame();
    EXPECT_EQ(field->text(), "Ж");
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_RETURN;
    input.OnSdlEvent(key);
    world.Frame();
    EXPECT_EQ(ended, (std::vector<std::string>{"Ж"}));
}

// What was typed is in the recording and types the same into the field when replayed, with
// spaces and the recording's own separators inside the text.
TEST_F(InputFieldTest, TypedTextIsRecordedAndReplayed) {
    InputState typed;
    typed.typedText = "Ж Y;7=";  // within the plate's seven characters
    RecordedFrame frame{1.0 / 60.0, typed, {}, {}, {}};
    // Goes through the recording's text form and back, so a separator that was not escaped would
    // show up as a lost or shortened string.
    const std::optional<RecordedFrame> back = ParseRecordedFrame(FormatRecordedFrame(frame));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->state.typedText, typed.typedText);

    InputModule& input = world.engine().EnsureModule<InputModule>();
    ui.Click("Canvas/EnterNPText");
    // The parsed text is what gets typed, so the field's content covers both the recording and the
    // input path. The field must be focused before this.
    input.UseScriptedInput().Type(back->state.typedText);
    world.Frame();
    EXPECT_EQ(field->text(), typed.typedText);
    world.Frame();
    EXPECT_EQ(field->text(), typed.typedText) << "typed once, not again in the next frame";
}

class ToggleTest : public UiFixture {
protected:
    Toggle& MakeToggle(const char* name, Vector2 at, ToggleGroup* group, bool on) {
        GameObject& g = Widget(name, at, {100, 100});
        GameObject& check = Widget("Checkmark", g, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {60, 60});
        auto& t = g.AddComponent<Toggle>();
        t.graphic = check.GetComponent<Image>();
        // The state is set before the toggle joins its group, so creating one toggle cannot switch
        // another.
        t.SetIsOnWithoutNotify(on);
        if (group) t.group = *group;
        return t;
    }
};

TEST_F(ToggleTest, ClickFlipsItAndTheCheckFollows) {
    Toggle& sound = MakeToggle("Sound", {0, 0}, nullptr, true);
    std::vector<bool> seen;
    sound.onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    world.Frame();
    ui.Click("Canvas/Sound");
    EXPECT_FALSE(sound.isOn());
    EXPECT_FALSE(sound.graphic->enabled());
    ui.Click("Canvas/Sound");
    EXPECT_TRUE(sound.isOn());
    EXPECT_TRUE(sound.graphic->enabled());
    // One notification per click, carrying the new state.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(ToggleTest, AGroupKeepsExactlyOneOn) {
    auto& group = canvas->AddComponent<ToggleGroup>();
    Toggle& a = MakeToggle("A", {-200, 0}, &group, true);
    Toggle& b = MakeToggle("B", {200, 0}, &group, false);
    world.Frame();
    ui.Click("Canvas/B");
    EXPECT_TRUE(b.isOn());
    EXPECT_FALSE(a.isOn());
    // With allowSwitchOff still false, a click on the toggle that is on leaves it on.
    ui.Click("Canvas/B");  // the only one on stays on
    EXPECT_TRUE(b.isOn());
    group.allowSwitchOff = true;
    ui.Click("Canvas/B");
    EXPECT_FALSE(b.isOn());
    // Switching B off does not bring A back, so a group that allows it can have none on.
    EXPECT_FALSE(a.isOn());
}

TEST_F(UiFixture, DragAreaFollowsItsFirstFingerOnly) {
    GameObject& area = Widget("mobileDrageButton", {0, 0}, {1200, 800});
    area.GetComponent<Image>()->color.a = 0.0f;  // invisible, still catches fingers
    auto& drag = area.AddComponent<DragArea>();
    world.Frame();
    ui.PointerDown(0, {600, 360});
    ui.PointerDown(1, {700, 360});
    EXPECT_TRUE(drag.pressed());
    ui.PointerMove(0, {630, 360});
    ui.PointerMove(0, {650, 370});
    ui.PointerMove(1, {900, 100});
    // The two moves of finger 0 add up, 30 + 20 across and 0 + 10 down. A press on the area itself
    // counts from its first move, and finger 1 adds nothing.
    EXPECT_EQ(drag.ConsumeDelta(), Vector2(50, 10));
    // Reading the delta clears it, so a caller that reads once a frame gets each movement once.
    EXPECT_EQ(drag.ConsumeDelta(), Vector2(0, 0));
    ui.PointerUp(1, {900, 100});
    EXPECT_TRUE(drag.pressed());
    ui.PointerUp(0, {650, 370});
    EXPECT_FALSE(drag.pressed());
}

TEST_F(UiFixture, TextDrawsGlyphQuadsFromTheAtlasInsideItsRectangle) {
    GameObject& g = Widget("coinsText", *canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 120},
                           false);
    auto& label = g.AddComponent<Text>();
    label.text = "12345";
    label.fontSize = 60;
    label.alignment = TextAnchor::MiddleCenter;
    label.color = {1, 0.8f, 0, 1};
    auto glyphHeight = [&](Vector2 screen) {
        ui.SetScreenSize(screen);
        world.Frame();
        const UiDrawList& list = ui.drawList();
        // Five digits, each a quad of four vertices.
        EXPECT_EQ(list.vertices.size(), 5u * 4u);
        EXPECT_EQ(list.commands.size(), 1u);  // one atlas page, one draw
        // An EXPECT does not stop the test, and an ASSERT cannot be used in a lambda that returns
        // a value, so this guards the access to the first command.
        if (list.commands.empty()) return 0.0f;
        EXPECT_TRUE(list.commands[0].texture);
        EXPECT_EQ(list.commands[0].texture->channels, 1);
        const UiRect r = ScreenRect(g);
        float tallest = 0.0f;
        for (const UiVertex& v : list.vertices) {
            EXPECT_TRUE(r.Contains(v.position)) << v.position.x << "," << v.position.y;
            EXPECT_EQ(v.color, label.color);
        }
        // Vertices 0 and 2 of a quad are opposite corners, so their difference in y is the glyph's
        // height.
        for (std::size_t q = 0; q + 3 < list.vertices.size(); q += 4)
            tallest = std::max(tallest, list.vertices[q + 2].position.y - list.vertices[q].position.y);
        return tallest;
    };
    const float small = glyphHeight({1280, 720});
    const float large = glyphHeight({1920, 1080});
    // The height should grow with the screen, 1080 / 720 = 1.5; the margin leaves room for glyphs
    // fitted to whole pixels.
    EXPECT_NEAR(large / small, 1.5f, 0.1f);
    EXPECT_NEAR(label.layout().fontSize, 60.0f, 0.5f);  // 60 units at 1080 px tall
}

TEST_F(UiFixture, ScalingALabelStretchesItsGlyphsAndKeepsItsLines) {
    GameObject& g = Widget("Label", *canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {260, 200}, false);
    auto& label = g.AddComponent<Text>();
    label.text = "Free ride mode";
    label.fontSize = 50;
    world.Frame();
    const std::size_t lines = label.layout().lines.size();
    // With a single line the comparison after scaling would say nothing about wrapping.
    ASSERT_GT(lines, 1u);
    // Copied, because the next frame repaints the list.
    const UiVertex first = ui.drawList().vertices[0];
    const float width = ui.drawList().vertices[1].position.x - first.position.x;
    g.transform().setLocalScale({2, 2, 1});
    world.Frame();
    EXPECT_EQ(label.layout().lines.size(), lines);
    const float scaledWidth = ui.drawList().vertices[1].position.x - ui.drawList().vertices[0].position.x;
    EXPECT_NEAR(scaledWidth, 2.0f * width, 1e-3f);
}

TEST_F(UiFixture, BestFitTextShrinksToItsBox) {
    GameObject& g = Widget("Msg", *canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 80}, false);
    auto& label = g.AddComponent<Text>();
    label.text = "Not enough coins to buy this upgrade";
    label.resizeTextForBestFit = true;
    label.resizeTextMinSize = 10;
    label.resizeTextMaxSize = 60;
    world.Frame();
    EXPECT_TRUE(label.layout().fits);
    // The layout's size is in pixels: the largest allowed size, 60 units, is 40 pixels here, and
    // the text must have gone below it.
    EXPECT_LT(label.layout().fontSize, 60.0f * 720.0f / 1080.0f);
    // Shrinking works together with wrapping, so the text is not squeezed onto one line.
    EXPECT_GT(label.layout().lines.size(), 1u);
}

}  // namespace
}  // namespace cabbie::uitest
