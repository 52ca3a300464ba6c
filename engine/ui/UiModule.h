#pragma once
// The UI of the game: once per frame (UiPass) it lays out every canvas, paints the widgets
// into a draw list for the renderer, and between frames it turns mouse, finger and text
// events into widget events. With no renderer it lays out for a 1280x720 screen, so tests
// can press buttons by object path without a window.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/InputState.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/text/TextSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiDrawList.h"

namespace cabbie {

class Canvas;
class InputField;
class RectTransform;

class UiModule : public EngineModule {
public:
    // Canvases report themselves while they are live.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

    static constexpr Vector2 kHeadlessScreen{1280.0f, 720.0f};

    UiModule() = default;

    // Presses, moves and releases of the mouse and fingers, typed text, Backspace and Return
    // come from the frame's latched input (at the start of the pass), so a replayed game
    // clicks where the recorded one did and types what it typed.
    void UiPass() override;

    // Screen in pixels: the renderer's drawable, else the size set here, else 1280x720.
    Vector2 screenSize() const;
    void SetScreenSize(Vector2 pixels) { screenOverride_ = pixels; }

    // Where a world point shows on the screen (pixels, y down), or nothing when it is behind
    // the camera. The renderer sets it from the main camera; without it world-space canvases
    // are laid out but not drawn.
    using WorldToScreen = std::function<std::optional<Vector2>(Vector3)>;
    void SetWorldToScreen(WorldToScreen project) { worldToScreen_ = std::move(project); }

    // Lays out and paints every canvas now (the UI pass does this each frame; in a frame
    // played as sub-frames, it paints only in the last, which draws).
    void Layout();
    // The triangles of the last layout. When that layout skipped painting (headless, nobody
    // had read the list), it is laid out again now with painting, and paints from then on.
    const UiDrawList& drawList();
    text::TextSystem& textSystem() { return text_; }

    // Pointer input in screen pixels (y down). The mouse is pointer kMousePointer.
    void PointerDown(int pointerId, Vector2 position);
    void PointerMove(int pointerId, Vector2 position);
    void PointerUp(int pointerId, Vector2 position);
    // The topmost object whose graphic catches pointers at `position`.
    GameObject* Raycast(Vector2 position) const;

    // Presses and releases at the centre of the object at `path` ("Canvas/Panel/PlayButton").
    // False when it is missing, inactive, not laid out, or covered by another widget there.
    bool Click(std::string_view path);
    // Presses at `from`, moves in `steps` and releases at `to`, both fractions (0..1, y up) of
    // the object's rectangle. False like Click.
    bool Drag(std::string_view path, Vector2 from, Vector2 to, int steps = 8);

    // Text typed into the focused field.
    void TypeText(std::string_view utf8);
    void PressBackspace();
    void PressReturn();
    InputField* focusedField() const;
    void SetFocus(InputField* field);
    void ClearFocus(InputField* field);

private:
    void LayoutWithoutPaint();
    std::vector<Canvas*> canvases_;  // live, in any order; sorted for each layout

    struct Hit {
        Ref<Graphic> graphic;
        UiRect pixels;
        std::optional<UiRect> clip;  // pixels
    };
    struct Affine {  // canvas point = offset + scale * local point
        Vector2 scale{1.0f};
        Vector2 offset{0.0f};
        Vector2 Apply(Vector2 p) const { return offset + scale * p; }
    };
    struct Visit {
        UiRect parentRect;  // canvas units, in the parent's frame
        Affine toCanvas;
        float alpha = 1.0f;
        bool blocksRaycasts = true;
        std::optional<UiRect> clip;  // pixels, from the masks above
    };

    // What a component is to the layout, worked out once per class (its dynamic type).
    enum class UiRole : std::uint8_t { Other, Rect, Graphic, Selectable, Group, Mask };
    UiRole RoleOf(const Component& c);

    void LayoutTree(GameObject& object, const Visit& at, UiPaintContext& paint, bool root = false);
    void LayoutWorldCanvas(Canvas& canvas, UiPaintContext& paint);
    UiRect ToScreen(const UiRect& canvasRect) const;
    std::optional<Vector2> CentreOf(std::string_view path, Vector2 fraction,
                                    GameObject** target);
    static bool Reaches(GameObject* hit, GameObject& target);
    int NextScriptedPointer() { return 1000 + scriptedPointer_++; }
    void FeedPointers(const InputState& input);
    void FeedKeyboard(const InputState& frame);

    Vector2 mouseAt_{0.0f};  // px, y up, as the input last read it

    text::TextSystem text_;
    UiDrawList drawList_;
    std::vector<Hit> hits_;  // in draw order
    PointerDispatcher pointers_;
    Ref<InputField> focused_;
    std::optional<Vector2> screenOverride_;
    WorldToScreen worldToScreen_;
    Vector2 laidOutFor_{0.0f};
    float pixelsPerUnit_ = 1.0f;   // of the screen
    float canvasScale_ = 1.0f;     // pixels per unit of the canvas being laid out
    float canvasHeight_ = 0.0f;    // its height in those pixels
    bool laidOut_ = false;
    bool painting_ = true;       // the layout under way makes triangles
    bool paintAsked_ = false;    // the draw list has been read: always paint
    bool skipPaint_ = false;     // the layout under way is for a sub-frame that does not draw
    int scriptedPointer_ = 0;
    std::unordered_map<const std::type_info*, UiRole> roles_;
};

}  // namespace cabbie
