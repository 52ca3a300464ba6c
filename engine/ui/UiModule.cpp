#include "engine/ui/UiModule.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace cabbie {

namespace {
// A few pointers kept on the stack; an object with more components of a kind spills over.
template <class T>
class SmallList {
public:
    void Add(T value) {
        if (count_ < kInline)
            inline_[count_] = value;
        else
            spill_.push_back(value);
        ++count_;
    }
    std::size_t size() const { return count_; }
    // Indices run on across both stores: with four inline, element 5 is spill_[1].
    T operator[](std::size_t i) const { return i < kInline ? inline_[i] : spill_[i - kInline]; }

private:
    static constexpr std::size_t kInline = 4;
    T inline_[kInline] = {};
    std::vector<T> spill_;
    std::size_t count_ = 0;
};

// SDL's text input calls belong to its video subsystem, which is not running in a headless test.
bool TextInputAvailable() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

Vector2 UiModule::screenSize() const {
    if (auto* engine = Engine::TryCurrent())
        if (auto* target = engine->Module<UiDrawTarget>()) {
            const Vector2 s = target->ScreenSize();
            // A target reporting no width or height is passed over; a zero height would make
            // pixelsPerUnit_ zero, and Layout divides by it.
            if (s.x > 0.0f && s.y > 0.0f) return s;
        }
    return screenOverride_.value_or(kHeadlessScreen);
}

// Canvas y runs up and screen y runs down, so the top edge comes from c.max.y. With a height of
// 720 and a scale of 1, y 100..150 becomes 570..620.
UiRect UiModule::ToScreen(const UiRect& c) const {
    const float h = canvasHeight_;
    UiRect r;
    r.min = {c.min.x * canvasScale_, h - c.max.y * canvasScale_};
    r.max = {c.max.x * canvasScale_, h - c.min.y * canvasScale_};
    return r;
}

void UiModule::UiPass() {
    // The frame's pointers act on what the player saw: the last layout, before this one.
    if (const InputModule* input = Engine::Current().Module<InputModule>()) {
        FeedPointers(input->state());
        FeedKeyboard(input->state());
    }
    // Only the sub-frame that draws paints the widgets and hands them over; the others lay
    // out for the pointers and for what the game reads of the layout.
    if (!Engine::Current().GetClock().lastPart()) {
        LayoutWithoutPaint();
        return;
    }
    Layout();
    if (auto* target = Engine::Current().Module<UiDrawTarget>()) target->SubmitUi(drawList_);
}

void UiModule::LayoutWithoutPaint() {
    skipPaint_ = true;
    Layout();
    skipPaint_ = false;
}

void UiModule::AddCanvas(Canvas& canvas) {
    // A canvas added twice is kept once, or its tree would be laid out and drawn twice.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void UiModule::RemoveCanvas(Canvas& canvas) { std::erase(canvases_, &canvas); }

const UiDrawList& UiModule::drawList() {
    paintAsked_ = true;
    // paintAsked_ is set first because Layout reads it to choose painting_. Before the first
    // layout nothing is laid out here and the list comes back empty.
    if (laidOut_ && !painting_) Layout();
    return drawList_;
}

void UiModule::Layout() {
    const UiDrawTarget* target = Engine::Current().Module<UiDrawTarget>();
    painting_ = !skipPaint_ && (paintAsked_ || !target || target->DrawsUi());
    drawList_.Clear();
    hits_.clear();
    laidOutFor_ = screenSize();
    pixelsPerUnit_ = laidOutFor_.y / Canvas::kReferenceHeight;
    laidOut_ = true;

    std::vector<Canvas*> roots;
    for (Canvas* c : canvases_) {
        if (!c->isActiveAndEnabled()) continue;
        const Transform* parent = c->transform().parent();
        if (!parent || !parent->gameObject().GetComponentInParent<Canvas>()) roots.push_back(c);
    }
    // By sort order, and among equals in the order the canvases were made.
    std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                                  : a->GetInstanceID() < b->GetInstanceID();
    });

    UiMeshBuilder mesh(drawList_);
    UiPaintContext paint{mesh, text_, pixelsPerUnit_, 1.0f};
    // World panels first: they belong to the 3D view, under every overlay.
    for (Canvas* canvas : roots)
        if (canvas->renderMode == Canvas::RenderMode::WorldSpace) LayoutWorldCanvas(*canvas, paint);

    const UiRect screen{{0.0f, 0.0f},
                        {laidOutFor_.x / pixelsPerUnit_, Canvas::kReferenceHeight}};
    canvasScale_ = pixelsPerUnit_;
    canvasHeight_ = laidOutFor_.y;
    paint.pixelsPerUnit = pixelsPerUnit_;
    for (Canvas* canvas : roots) {
        if (canvas->renderMode != Canvas::RenderMode::Overlay) continue;
        canvas->scaleFactor_ = pixelsPerUnit_;
        Visit at;
        at.parentRect = screen;  // the canvas fills the screen whatever its own rectangle says
        LayoutTree(canvas->gameObject(), at, paint, true);
    }
}

// Lays the panel out flat at one pixel per unit, as if it were a screen of its own size, then
// moves the finished vertices to where the camera sees them.
void UiModule::LayoutWorldCanvas(Canvas& canvas, UiPaintContext& paint) {
    auto* rt = canvas.GetComponent<RectTransform>();
    if (!rt) return;
    const Vector2 size = rt->sizeDelta;
    canvas.scaleFactor_ = 1.0f;
    canvasScale_ = 1.0f;
    canvasHeight_ = size.y;
    paint.pixelsPerUnit = 1.0f;
    // Vertices from this mark on belong to this canvas, so the projection below leaves earlier
    // panels as they are.
    const std::size_t firstVertex = drawList_.vertices.size();
    const std::size_t firstIndex = drawList_.indices.size();
    const std::size_t firstCommand = drawList_.commands.size();
    const std::size_t firstHit = hits_.size();
    Visit at;
    at.parentRect = UiRect{{0.0f, 0.0f}, size};
    LayoutTree(canvas.gameObject(), at, paint, true);
    hits_.resize(firstHit);  // world panels are for looking at

    // Laid out in canvas units (y down from its top-left); each vertex goes through the
    // canvas' Transform into the world and through the camera onto the screen.
    const Matrix4 toWorld = canvas.transform().localToWorldMatrix();
    const Vector2 pivot = size * rt->pivot;
    // Starts false when no projection is set, since calling an empty std::function throws. One
    // vertex without a screen position hides the whole panel, as its triangles could not be
    // completed.
    bool visible = static_cast<bool>(worldToScreen_);
    for (std::size_t i = firstVertex; visible && i < drawList_.vertices.size(); ++i) {
        UiVertex& v = drawList_.vertices[i];
        // Flips y back up and measures from the pivot. For a 200x100 panel with its pivot in the
        // middle, the top-left vertex (0, 0) becomes (-100, 50, 0).
        const Vector3 local{v.position.x - pivot.x, size.y - v.position.y - pivot.y, 0.0f};
        const std::optional<Vector2> screen = worldToScreen_(Vector3(toWorld * Vector4(local, 1.0f)));
        if (!screen) visible = false;
        else v.position = *screen;
    }
    if (!visible) {  // behind the camera, or no camera: nothing drawn
        drawList_.vertices.resize(firstVertex);
        drawList_.indices.resize(firstIndex);
        drawList_.commands.resize(firstCommand);
        return;
    }
    // A clip rectangle does not survive the projection.
    for (std::size_t c = firstCommand; c < drawList_.commands.size(); ++c)
        drawList_.commands[c].clip = Vector4(0.0f, 0.0f, -1.0f, -1.0f);
}

UiModule::UiRole UiModule::RoleOf(const Component& c) {
    const std::type_info* type = &typeid(c);
    // The casts below run once per class; later components of that class cost one lookup.
    // LayoutTree relies on the role for its static_casts.
    if (const auto known = roles_.find(type); known != roles_.end()) return known->second;
    UiRole role = UiRole::Other;
    if (dynamic_cast<const RectTransform*>(&c)) role = UiRole::Rect;
    else if (dynamic_cast<const Graphic*>(&c)) role = UiRole::Graphic;
    else if (dynamic_cast<const Selectable*>(&c)) role = UiRole::Selectable;
    else if (dynamic_cast<const CanvasGroup*>(&c)) role = UiRole::Group;
    else if (dynamic_cast<const RectMask2D*>(&c)) role = UiRole::Mask;
    roles_.emplace(type, role);
    return role;
}

// Lays out one object, then its children. Rectangles are worked out unscaled in the parent's
// frame, and the Visit's toCanvas carries the scales gathered on the way down. An inactive object
// ends the walk for its whole subtree.
void UiModule::LayoutTree(GameObject& object, const Visit& at, UiPaintContext& paint, bool root) {
    if (!object.activeSelf()) return;  // the roots are active in the hierarchy
    // One pass over the components, sorting out the ones the UI cares about.
    RectTransform* rt = nullptr;
    CanvasGroup* group = nullptr;
    bool masked = false;
    SmallList<Selectable*> selectables;
    SmallList<Graphic*> graphics;
    for (const auto& c : object.components()) {
        if (c->IsDestroyed()) continue;
        Component* p = c.get();
        switch (RoleOf(*p)) {
            case UiRole::Rect:
                // The first RectTransform counts, and likewise the first enabled CanvasGroup;
                // further ones are ignored.
                if (!rt) rt = static_cast<RectTransform*>(p);
                break;
            case UiRole::Graphic:
                if (p->enabled()) graphics.Add(static_cast<Graphic*>(p));
                break;
            case UiRole::Selectable:
                if (p->enabled()) selectables.Add(static_cast<Selectable*>(p));
                break;
            case UiRole::Group:
                if (!group && p->enabled()) group = static_cast<CanvasGroup*>(p);
                break;
            case UiRole::Mask: masked = masked || p->enabled(); break;
            case UiRole::Other: break;
        }
    }
    // A canvas is its whole area; its own Transform scale places a world panel, not its layout.
    const UiRect local = rt && !root ? rt->RectIn(at.parentRect) : at.parentRect;
    // Without a RectTransform the object takes over its parent's rectangle and scales about the
    // centre of it.
    const Vector2 pivot = rt ? local.At(rt->pivot) : local.center();
    const Vector2 s = root ? Vector2{1.0f}
                           : Vector2{object.transform().localScale().x,
                                     object.transform().localScale().y};

    Visit inner;
    inner.parentRect = local;
    inner.toCanvas.scale = at.toCanvas.scale * s;
    // Scaling about the pivot is pivot + s * (p - pivot), which is s * p plus the constant pivot -
    // s * pivot. With pivot 100 and s 0.5 that constant is 50, so 100 stays at 100 and 120 moves
    // to 110.
    inner.toCanvas.offset = at.toCanvas.Apply(pivot - s * pivot);
    inner.alpha = at.alpha;
    inner.blocksRaycasts = at.blocksRaycasts;
    inner.clip = at.clip;
    if (group) {
        // Alphas multiply down the tree: 0.5 inside 0.5 gives 0.25. A group can stop raycasts for
        // what is below it, but a deeper group cannot turn them back on.
        inner.alpha *= group->alpha;
        inner.blocksRaycasts = inner.blocksRaycasts && group->blocksRaycasts;
    }

    const Vector2 a = inner.toCanvas.Apply(local.min);
    const Vector2 b = inner.toCanvas.Apply(local.max);
    // A negative scale swaps the corners, so they are sorted again to keep min below max.
    const UiRect canvasRect{glm::min(a, b), glm::max(a, b)};
    const UiRect pixels = ToScreen(canvasRect);
    // Stored before the graphics run, so they find this layout's rectangles on the RectTransform.
    // CentreOf reads screenRect_ later.
    if (rt) {
        rt->localRect_ = local;
        rt->canvasRect_ = canvasRect;
        rt->screenRect_ = pixels;
        rt->laidOut_ = true;
    }

    // Own graphics are clipped by the masks above; a mask here clips only what is below.
    paint.mesh.SetClip(at.clip ? Vector4(at.clip->min, at.clip->size())
                               : Vector4(0.0f, 0.0f, -1.0f, -1.0f));
    if (masked) {
        UiRect clip = pixels;
        if (at.clip) {
            clip.min = glm::max(clip.min, at.clip->min);
            // The outer max keeps masks that do not overlap at zero width. With 0..100 above and
            // 150..200 here, the plain intersection would have width -50, and a negative width
            // means no clip at all.
            clip.max = glm::max(clip.min, glm::min(clip.max, at.clip->max));
        }
        inner.clip = clip;
    }

    // Comes before the graphics are painted, so a look changed here shows in this same layout.
    for (std::size_t i = 0; i < selectables.size(); ++i) selectables[i]->ApplyLook();
    // One paint context serves the whole walk, so alpha and scale are set anew for each object;
    // children overwrite them afterwards. The scale loses its sign so that a mirrored object still
    // has positive sizes.
    paint.alpha = inner.alpha;
    paint.scale = glm::abs(inner.toCanvas.scale);
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        Graphic* g = graphics[i];
        // Hits are recorded below on either branch, so clicks work even when nothing is painted.
        if (painting_) g->Paint(paint, pixels);
        else g->Arrange(paint, pixels);
        if (g->raycastTarget && inner.blocksRaycasts)
            hits_.push_back(Hit{Ref<Graphic>(g), pixels, at.clip});
    }
    // Children follow the object's own graphics, which puts them on top in the draw list and later
    // in hits_.
    for (Transform* child : object.transform().children())
        LayoutTree(child->gameObject(), inner, paint);
}

GameObject* UiModule::Raycast(Vector2 position) const {
    // Goes backwards because hits_ is in draw order, so the last match is the one in front. A
    // graphic that has gone or been disabled since the layout is skipped, and the one behind it
    // can be hit.
    for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
        Graphic* g = it->graphic.get();
        if (g && g->isActiveAndEnabled() && it->pixels.Contains(position) &&
            (!it->clip || it->clip->Contains(position)))
            return &g->gameObject();
    }
    return nullptr;
}

void UiModule::PointerDown(int id, Vector2 position) {
    if (!laidOut_) Layout();
    // The hit is found before the focused field is deactivated, and that edit ends before the
    // dispatcher sees the press. A press whose click target is the field itself leaves the edit
    // running.
    GameObject* hit = Raycast(position);
    // A press elsewhere ends the edit of the focused field.
    if (InputField* field = focused_.get();
        field && PointerDispatcher::ClickTarget(hit) != static_cast<Component*>(field))
        field->DeactivateInputField();
    pointers_.Down(id, position, hit);
}

void UiModule::PointerMove(int id, Vector2 position) {
    if (!laidOut_) Layout();
    pointers_.Move(id, position, Raycast(position));
}

void UiModule::PointerUp(int id, Vector2 position) {
    if (!laidOut_) Layout();
    pointers_.Up(id, position, Raycast(position));
}

std::optional<Vector2> UiModule::CentreOf(std::string_view path, Vector2 fraction,
                                          GameObject** target) {
    // Lays out afresh, so objects created, moved or shown since the last frame are found at their
    // present place.
    Layout();
    GameObject* object = GameObject::Find(path);
    if (!object || !object->activeInHierarchy()) return std::nullopt;
    auto* rt = object->GetComponent<RectTransform>();
    if (!rt || !rt->laidOut()) return std::nullopt;
    const UiRect& r = rt->screenRect();
    *target = object;
    // The fraction counts up from the bottom while pixels count down: for y 100..300 a fraction of
    // 0.25 gives 250.
    return Vector2{r.min.x + r.width() * fraction.x, r.max.y - r.height() * fraction.y};
}

// A press at a point reaches the target when what is hit there is the target, one of its
// children, or a parent of it (a label that catches no pointers belongs to its button).
bool UiModule::Reaches(GameObject* hit, GameObject& target) {
    return hit && (hit->transform().IsChildOf(target.transform()) ||
                   target.transform().IsChildOf(hit->transform()));
}

bool UiModule::Click(std::string_view path) {
    GameObject* target = nullptr;
    const auto at = CentreOf(path, {0.5f, 0.5f}, &target);
    if (!at) return false;
    // Checked before any event is sent, so a covered target gets no press at all.
    if (!Reaches(Raycast(*at), *target)) return false;
    // Each scripted gesture takes the next id, 1000, 1001 and so on, so it does not continue an
    // earlier one.
    const int id = NextScriptedPointer();
    PointerDown(id, *at);
    PointerUp(id, *at);
    return true;
}

bool UiModule::Drag(std::string_view path, Vector2 from, Vector2 to, int steps) {
    GameObject* target = nullptr;
    const auto start = CentreOf(path, from, &target);
    if (!start) return false;
    if (!Reaches(Raycast(*start), *target)) return false;
    // The end point is fixed before the press, so a target that follows the pointer does not shift
    // it.
    const auto end = CentreOf(path, to, &target);
    const int id = NextScriptedPointer();
    PointerDown(id, *start);
    // Zero or negative steps still make one move, and the division below stays valid. With 4 steps
    // the moves land at 25, 50, 75 and 100 percent, so the pointer is at the end before the
    // release.
    steps = std::max(steps, 1);
    for (int i = 1; i <= steps; ++i)
        PointerMove(id, *start + (*end - *start) * (static_cast<float>(i) / static_cast<float>(steps)));
    PointerUp(id, *end);
    return true;
}

void UiModule::FeedPointers(const InputState& input) {
    // The input reads window points from the bottom-left corner; the UI, drawable pixels from
    // the top-left (they differ on high-density screens, and when a replay plays elsewhere).
    const Vector2 screen = screenSize();
    const Vector2 scale = input.screenSize.x > 0.0f && input.screenSize.y > 0.0f ? screen / input.screenSize : Vector2(1.0f);
    const auto toPixels = [&](Vector2 p) { return Vector2{p.x * scale.x, (input.screenSize.y - p.y) * scale.y}; };

    const auto left = static_cast<std::size_t>(KeyCode::Mouse0);
    const bool held = input.held.test(left), pressed = input.pressed.test(left), released = input.released.test(left);
    const Vector2 mouse = toPixels(input.mousePosition);
    if (input.mousePosition != mouseAt_) PointerMove(kMousePointer, mouse);
    mouseAt_ = input.mousePosition;
    // A click quicker than a frame reads as pressed and released with the button up.
    if (released && (held || !pressed)) PointerUp(kMousePointer, mouse);
    if (pressed) PointerDown(kMousePointer, mouse);
    if (pressed && released && !held) PointerUp(kMousePointer, mouse);

    for (const Touch& t : input.touches) {
        const Vector2 at = toPixels(t.position);
        switch (t.phase) {
            case TouchPhase::Began: PointerDown(t.fingerId, at); break;
            case TouchPhase::Moved: PointerMove(t.fingerId, at); break;
            case TouchPhase::Stationary: break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled: PointerUp(t.fingerId, at); break;
        }
    }
}

InputField* UiModule::focusedField() const { return focused_.get(); }

void UiModule::SetFocus(InputField* field) {
    // The old field ends its edit while it still holds the focus. Text input is started last, so a
    // ClearFocus made on the way cannot leave it stopped.
    if (InputField* old = focused_.get(); old && old != field) old->DeactivateInputField();
    focused_ = field;
    if (TextInputAvailable()) SDL_StartTextInput();
}

void UiModule::ClearFocus(InputField* field) {
    // A field that has already lost the focus cannot take it from the one that holds it now.
    if (focused_.get() != field) return;
    focused_ = nullptr;
    if (TextInputAvailable()) SDL_StopTextInput();
}

void UiModule::TypeText(std::string_view utf8) {
    if (InputField* f = focused_.get()) f->AppendText(utf8);
}
void UiModule::PressBackspace() {
    if (InputField* f = focused_.get()) f->Backspace();
}
void UiModule::PressReturn() {
    if (InputField* f = focused_.get()) f->Submit();
}

// The focused field reads the frame's typed text and keys from the input, like the pointers,
// so a replay types what was typed.
void UiModule::FeedKeyboard(const InputState& frame) {
    if (!frame.typedText.empty()) TypeText(frame.typedText);
    if (frame.pressed.test(static_cast<std::size_t>(KeyCode::Backspace))) PressBackspace();
    if (frame.pressed.test(static_cast<std::size_t>(KeyCode::Return))) PressReturn();
}

}  // namespace cabbie
