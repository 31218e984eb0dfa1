/*
 * Routes the frame's pointer input to controls and implements the control behaviour that depends
 * on the object tree. Ui::ProcessPointer runs the press, drag, release and wheel steps in that
 * order; the first three share one PointerState, so a drag or release goes to the control chosen
 * at the press, or to the scroll list that took it over. Targets come from Ui::ControlAt, which
 * walks the active canvases and their objects and lets later hits replace earlier ones.
 */
#include "platform/ui/ui.h"

#include <algorithm>
#include <cmath>

#include "platform/guard.h"
#include "platform/input.h"
#include "platform/process_state.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/control_lock.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/toggle.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 12.0f;  // screen pixels before a press becomes a drag

// Holds one press at a time, with both points in screen pixels. pressPoint stays fixed to measure
// the drag threshold, while lastPoint follows the pointer to give each frame's movement.
struct PointerState {
    Ref<Control> pressed;
    Vec2 pressPoint{0.0f};
    Vec2 lastPoint{0.0f};
    bool dragging = false;
};

PointerState& State() {
    static PointerState state;
    return state;
}

bool IsInside(const SceneObject& object, const SceneObject& ancestor) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        if (o == &ancestor) return true;
    }
    return false;
}

// Visits the object's own group first, then those of its ancestors up to the root, so nested
// groups combine and none overrides another.
template <typename F>
void ForGroups(const SceneObject& object, F&& visit) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        if (auto* group = o->GetComponent<CanvasGroup>()) visit(*group);
    }
}

// What a press at a canvas point hits, front to back: the last one drawn is on top.
struct Hit {
    Control* control = nullptr;
    bool blocked = false;
};

// Walks parents before children and siblings in order, overwriting hit as it goes, so the last
// match wins. Children are tested even when the point is outside their parent's rectangle; an
// inactive object ends the walk for its whole subtree.
void HitTest(SceneObject& object, Vec2 point, Hit& hit) {
    if (!object.ActiveInHierarchy()) return;
    auto* rect = object.GetComponent<RectTransform>();
    if (rect && rect->CanvasRect().Contains(point)) {
        bool blocks = true;
        ForGroups(object, [&](CanvasGroup& g) { blocks = blocks && g.blocksRaycasts; });
        auto* control = object.GetComponent<Control>();
        auto* graphic = object.GetComponent<Graphic>();
        if (blocks && control) {
            // A control that refuses the pointer still counts as blocking, so the press does not
            // fall through to a control beneath it.
            hit = {control->AcceptsPointer() ? control : nullptr, !control->AcceptsPointer()};
        } else if (blocks && graphic && graphic->enabled && graphic->raycastTarget) {
            // A plain picture over a control keeps the press from it, unless the picture is the
            // control's own face (a child of the control).
            if (!(hit.control && IsInside(object, hit.control->Object()))) hit = {nullptr, true};
        }
    }
    for (SceneObject* child : object.Children()) HitTest(*child, point, hit);
}

}  // namespace

// Multiplies down through nested groups: a colour alpha of 0.8 under two groups of 0.5 gives 0.2.
float Graphic::EffectiveAlpha() const {
    float alpha = color.a;
    ForGroups(Object(), [&](CanvasGroup& g) { alpha *= g.alpha; });
    return alpha;
}

// Any single veto is enough: the control's own flag, a locked ControlLock on the same object, or a
// group at or above it.
bool Control::AcceptsPointer() const {
    bool accepts = interactable;
    for (const auto& component : Object().Components()) {
        auto* lock = dynamic_cast<const ControlLock*>(component.get());
        if (lock && lock->Locked()) accepts = false;
    }
    ForGroups(Object(), [&](CanvasGroup& g) { accepts = accepts && g.interactable; });
    return accepts;
}

void Button::Click() {
    if (!AcceptsPointer() || !Object().ActiveInHierarchy()) return;
    onClick.Raise();
}

// Raises the event even when the value is unchanged, so a listener that sets this same toggle must
// pass notify as false or it recurses. State and check mark are updated first, so listeners see
// the new state.
void Toggle::SetIsOn(bool on, bool notify) {
    isOn = on;
    if (checkmark) checkmark->SetActive(on);
    if (notify) onValueChanged.Raise(on);
}

void Toggle::OnStart() {
    if (checkmark) checkmark->SetActive(isOn);
}

void ScrollList::ScrollBy(Vec2 delta) {
    RectTransform* contentRect = content.Get();
    auto* viewport = Object().GetComponent<RectTransform>();
    if (!contentRect || !viewport) return;
    Rect view = viewport->CanvasRect();
    // The content is usually the viewport's child: then its rectangle is one step from the view's.
    Rect inner = contentRect->Object().Parent() == &Object() ? contentRect->CanvasRectWithin(view)
                                                             : contentRect->CanvasRect();
    // Content may move until its far edge meets the viewport's, never past its near edge.
    if (vertical) {
        float overflow = std::max(0.0f, inner.height - view.height);
        float top = inner.y + inner.height - (view.y + view.height);  // 0 when aligned at top
        // The resulting position is clamped, not the distance. With a view 100 high and content
        // 300 high aligned at the top, overflow is 200: a delta of 50 moves 50, one of -30 moves
        // nothing. Content shorter than the view has overflow 0 and is brought back to the top.
        float moved = std::clamp(top + delta.y, 0.0f, overflow) - top;
        contentRect->anchoredPosition.y += moved;
    }
    if (horizontal) {
        float overflow = std::max(0.0f, inner.width - view.width);
        float left = view.x - inner.x;
        float moved = std::clamp(left - delta.x, 0.0f, overflow) - left;
        contentRect->anchoredPosition.x -= moved;
    }
}

Control* Ui::ControlAt(Vec2 screenPoint) {
    Hit hit;
    for (Canvas* canvas : Canvas::ActiveCanvases()) {
        Hit inCanvas;
        HitTest(canvas->Object(), canvas->ScreenToCanvas(screenPoint), inCanvas);
        // A canvas with nothing at the point leaves the earlier result standing; one that only
        // blocks clears the control found below it.
        if (inCanvas.control || inCanvas.blocked) hit = inCanvas;
    }
    return hit.control;
}

namespace {

ScrollList* EnclosingScrollList(Control& control) {
    for (SceneObject* o = &control.Object(); o; o = o->Parent()) {
        if (auto* list = o->GetComponent<ScrollList>()) return list;
    }
    return nullptr;
}

float CanvasScaleOf(Control& control) {
    for (SceneObject* o = &control.Object(); o; o = o->Parent()) {
        if (auto* canvas = o->GetComponent<Canvas>()) return canvas->ScaleFactor();
    }
    return 1.0f;
}

void Press(Vec2 point) {
    PointerState& s = State();
    Control* control = Ui::ControlAt(point);
    // Stored even when null, so the drags and release of a press that hit no control are ignored
    // here.
    s.pressed = control;
    s.pressPoint = s.lastPoint = point;
    s.dragging = false;
    if (!control) return;
    Input::CapturePointer();
    GuardedHook(*control, "PointerDown", [&] { control->PointerDown(point); });
}

void Drag(Vec2 point) {
    PointerState& s = State();
    Control* control = s.pressed.Get();
    if (!control) return;
    if (!s.dragging && glm::length(point - s.pressPoint) > kDragThreshold) {
        // A drag that starts on an item of a scroll list scrolls the list instead.
        if (ScrollList* list = EnclosingScrollList(*control); list && list != control) {
            // The item's press is cancelled before the list takes over, so the coming release goes
            // to the list and cannot click the item.
            control->CancelPress();
            s.pressed = list;
            control = list;
        }
        s.dragging = true;
    }
    if (s.dragging) {
        Vec2 delta = (point - s.lastPoint) / CanvasScaleOf(*control);
        GuardedHook(*control, "PointerDrag", [&] { control->PointerDrag(delta); });
    }
    // Updated below the threshold too, so a starting drag does not jump: with the pointer 5, 10,
    // then 15 pixels from the press, the first delta covers only the last 5.
    s.lastPoint = point;
}

void Release(Vec2 point) {
    PointerState& s = State();
    Control* control = s.pressed.Get();
    s.pressed = nullptr;
    if (!control) return;
    // A press that became a drag never counts as inside, even if it ends over the same control.
    bool inside = !s.dragging && Ui::ControlAt(point) == control;
    GuardedHook(*control, "Click", [&] { control->PointerUp(inside); });
}

void Wheel(Vec2 point, float steps) {
    Control* control = Ui::ControlAt(point);
    if (!control) return;
    if (ScrollList* list = EnclosingScrollList(*control)) {
        // Positive steps move the content back towards its top: one step at the default wheelStep
        // gives a delta of -80.
        list->ScrollBy({0.0f, -steps * list->wheelStep});
    }
}

}  // namespace

void Ui::ProcessPointer() {
    Vec2 point = Input::PointerPosition();
    if (Input::RawPointerPressedThisFrame()) Press(point);
    if (Input::RawPointerHeld()) Drag(point);
    if (Input::RawPointerReleasedThisFrame()) Release(point);
    if (Input::ScrollWheel() != 0) Wheel(point, Input::ScrollWheel());
}

void Ui::Reset() {
    // Forgets the press without calling the control.
    State() = PointerState{};
}

namespace {
const ProcessState::Registration kReset{ProcessState::Stage::Engine, [] { Ui::Reset(); }};
}  // namespace

}  // namespace engine
