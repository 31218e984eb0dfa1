#include "platform/desktop/ui_draw_list.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>

#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/panel_tag.h"
#include "platform/ui/screen_cover.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/toggle.h"

namespace engine::desktop {
namespace {

// Below this opacity nothing shows, so nothing is drawn.
constexpr float kInvisible = 1.0f / 512.0f;

// Canvas units to screen pixels: a uniform scale and an offset (a pressed control shrinks its
// subtree about its centre).
struct Mapping {
    float scale;
    Vec2 offset{0.0f};

    Vec2 Apply(Vec2 p) const { return p * scale + offset; }
    Rect Apply(const Rect& r) const {
        Vec2 origin = Apply(Vec2(r.x, r.y));
        return {origin.x, origin.y, r.width * scale, r.height * scale};
    }
    Mapping ShrunkAbout(Vec2 center, float k) const {
        return {scale * k, offset * k + center * (1 - k)};
    }
};

struct Context {
    Mapping mapping;
    Rect clip;
    Color tint{1.0f};
    // The parent's canvas rectangle, when the parent is a UI element: each element's is then one
    // layout step away rather than a walk up to the canvas.
    std::optional<Rect> parentCanvasRect;
    int panel = -1;  // the innermost panel around, as an index into the spans
    int layer = -1;  // which of the canvas's children this lies in (-1 for the canvas itself)
    // The alpha of every canvas group from the root down to here, so a graphic's effective alpha
    // is one product away rather than a walk up.
    float groupAlpha = 1.0f;
};

// Where the items of the objects being visited go, and where their panels are noted.
struct Output {
    std::vector<UiItem>& items;
    UiSpans* spans;
    int canvasOrder;
};

// A panel root starts its range before its own graphic; the range is closed after its subtree.
int OpenPanel(const SceneObject& object, const Context& context, Output& out) {
    if (!out.spans || !object.CompareTag(kPanelTag)) return -1;
    UiPanelRange range;
    range.root = &object;
    range.parent = context.panel;
    range.canvasOrder = out.canvasOrder;
    range.layer = context.layer;
    range.scale = context.mapping.scale;
    range.first = static_cast<std::uint32_t>(out.items.size());
    out.spans->panels.push_back(std::move(range));
    return static_cast<int>(out.spans->panels.size()) - 1;
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x);
    float y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width);
    float y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// The pressed look of a held button or toggle, applied to it and everything inside it.
void ApplyPress(const SceneObject& object, const Rect& screenRect, Context& context) {
    auto* control = object.GetComponent<Control>();
    if (!control || !control->IsPressed()) return;
    Color tint;
    if (auto* button = dynamic_cast<Button*>(control)) {
        tint = button->pressedTint;
    } else if (dynamic_cast<Toggle*>(control)) {
        tint = Color(Vec3(PressFeedback::kToggleTint), 1.0f);
    } else {
        return;  // a scroll list being dragged keeps its look
    }
    context.tint *= tint;
    context.mapping = context.mapping.ShrunkAbout(screenRect.Center(), PressFeedback::kScale);
}

// A UI element scaled by its transform (a dialog card popping in) scales with its subtree about
// its pivot.
void ApplyScale(const SceneObject& object, const RectTransform& rect, const Rect& screenRect,
                Context& context) {
    const float k = object.GetTransform().LocalScale().x;
    if (k == 1.0f) return;
    Vec2 pivot{screenRect.x + rect.pivot.x * screenRect.width,
               screenRect.y + rect.pivot.y * screenRect.height};
    context.mapping = context.mapping.ShrunkAbout(pivot, k);
}

void Emit(const SceneObject& object, const Rect& screenRect, const Context& context,
          std::vector<UiItem>& items) {
    auto* graphic = object.GetComponent<Graphic>();
    if (!graphic || !graphic->enabled) return;
    Color color = graphic->color * context.tint;
    color.a = graphic->color.a * context.groupAlpha * context.tint.a;
    if (color.a < kInvisible || !Overlaps(screenRect, context.clip)) return;
    UiItem item;
    item.rect = screenRect;
    item.color = color;
    item.clip = context.clip;
    item.scale = context.mapping.scale;
    if (auto* text = dynamic_cast<const Text*>(graphic)) {
        item.shape = UiShape::Text;
        item.text = text;
    } else if (auto* image = dynamic_cast<const Image*>(graphic)) {
        item.shape = ShapeOfSprite(image->sprite);
        item.image = image;
    } else {
        return;
    }
    items.push_back(item);
}

// Where a canvas's walk starts: its scale, the whole screen, and the groups above it (if it lies
// inside another object).
Context CanvasContext(const Canvas& canvas, const Rect& screen) {
    Context context{{canvas.ScaleFactor()}, screen, Color(1.0f), std::nullopt};
    for (const SceneObject* o = canvas.Object().Parent(); o; o = o->Parent()) {
        if (auto* group = o->GetComponent<CanvasGroup>()) context.groupAlpha *= group->alpha;
    }
    return context;
}

// Takes `object` into the context its subtree is drawn in; returns its screen rectangle, none for
// an object that is not a UI element.
std::optional<Rect> Enter(const SceneObject& object, Context& context) {
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) {
        context.parentCanvasRect.reset();
        return std::nullopt;
    }
    const Rect canvasRect = context.parentCanvasRect
                                ? rect->CanvasRectWithin(*context.parentCanvasRect)
                                : rect->CanvasRect();
    context.parentCanvasRect = canvasRect;
    ApplyScale(object, *rect, context.mapping.Apply(canvasRect), context);
    ApplyPress(object, context.mapping.Apply(canvasRect), context);
    return context.mapping.Apply(canvasRect);
}

// A scroll list cuts what is inside it to its viewport.
void ClipToScrollList(const SceneObject& object, const Rect& screenRect, Context& context) {
    if (object.GetComponent<ScrollList>()) context.clip = Intersect(context.clip, screenRect);
}

bool Contains(const Rect& outer, const Rect& inner) {
    constexpr float kSlack = 0.01f;  // pixels: a fill's edges are sums of floats
    return outer.x <= inner.x + kSlack && outer.y <= inner.y + kSlack &&
           outer.x + outer.width + kSlack >= inner.x + inner.width &&
           outer.y + outer.height + kSlack >= inner.y + inner.height;
}

// The way from a canvas down to a cover, the canvas first. A page's backdrop lies a few levels
// deep: a fixed array holds the way, and a cover deeper than it is not taken for one.
struct Way {
    std::array<const SceneObject*, 16> steps{};
    std::size_t size = 0;

    std::span<const SceneObject* const> Steps() const { return {steps.data(), size}; }
};

// Whether the cover's picture is now drawn whole and opaque over the whole screen; `way` is then
// the way down to it.
bool HidesTheScreen(const ScreenCover& cover, const Canvas& canvas, const Rect& screen, Way& way) {
    way.size = 0;
    for (const SceneObject* o = &cover.Object(); o != &canvas.Object(); o = o->Parent()) {
        if (!o || way.size + 1 == way.steps.size()) return false;
        way.steps[way.size++] = o;
    }
    way.steps[way.size++] = &canvas.Object();
    std::reverse(way.steps.begin(), way.steps.begin() + static_cast<std::ptrdiff_t>(way.size));
    Context context = CanvasContext(canvas, screen);
    std::optional<Rect> screenRect;
    for (const SceneObject* object : way.Steps()) {
        if (!object->ActiveSelf()) return false;
        screenRect = Enter(*object, context);
        if (screenRect && object != &cover.Object()) {
            ClipToScrollList(*object, *screenRect, context);
        }
    }
    auto* image = cover.GetComponent<Image>();
    return screenRect && image && image->enabled &&
           ShapeOfSprite(image->sprite) == UiShape::Solid &&
           image->EffectiveAlpha() * context.tint.a >= 1.0f && Contains(context.clip, screen) &&
           Contains(*screenRect, screen);
}

// Whether the object at the end of way `a` is drawn after the one at the end of way `b`, both
// ways starting at the same canvas: a child after its parent, a later sibling after an earlier one.
bool DrawnLater(const Way& a, const Way& b) {
    const auto stepsA = a.Steps();
    const auto stepsB = b.Steps();
    auto [inA, inB] = std::mismatch(stepsA.begin(), stepsA.end(), stepsB.begin(), stepsB.end());
    if (inA == stepsA.end()) return false;
    if (inB == stepsB.end()) return true;
    const std::vector<SceneObject*> siblings = (*inA)->Parent()->Children();
    return std::find(siblings.begin(), siblings.end(), *inB) <
           std::find(siblings.begin(), siblings.end(), *inA);
}

// The topmost cover that hides the screen now: its canvas's index among `canvases`, an index
// past the end when none does; `top` is then the way down to it.
std::size_t TopHidingCover(const std::vector<Canvas*>& canvases, const Rect& screen, Way& top) {
    std::size_t topCanvas = canvases.size();
    Way way;
    for (const ScreenCover* cover : ScreenCover::Enabled()) {
        // It is drawn in the nearest canvas above it.
        const Canvas* canvas = nullptr;
        for (const SceneObject* o = &cover->Object(); o && !canvas; o = o->Parent()) {
            canvas = o->GetComponent<Canvas>();
        }
        const auto at = std::find(canvases.begin(), canvases.end(), canvas);
        if (at == canvases.end()) continue;
        const auto index = static_cast<std::size_t>(at - canvases.begin());
        const bool found = topCanvas < canvases.size();
        if (found && index < topCanvas) continue;
        if (!HidesTheScreen(*cover, **at, screen, way)) continue;
        if (!found || index > topCanvas || DrawnLater(way, top)) {
            topCanvas = index;
            top = way;
        }
    }
    return topCanvas;
}

// `toCover` is the rest of the way down to the screen cover when `object` lies on it: the
// object's own graphic and its children before the next step are hidden under the cover.
void Visit(const SceneObject& object, Context context, Output& out,
           std::span<const SceneObject* const> toCover = {});

void VisitChildren(const SceneObject& object, Context context, Output& out,
                   std::span<const SceneObject* const> toCover) {
    const bool isCanvas = context.layer < 0;
    int layer = -1;
    bool reachedCover = toCover.empty();
    object.ForEachChild([&](const SceneObject& child) {
        ++layer;
        if (!child.ActiveSelf()) return;  // most lines of a long text, say
        std::span<const SceneObject* const> rest;
        if (!reachedCover) {
            if (&child != toCover.front()) return;  // under the cover
            reachedCover = true;
            rest = toCover.subspan(1);
        }
        if (isCanvas) context.layer = layer;
        Visit(child, context, out, rest);
    });
}

void Visit(const SceneObject& object, Context context, Output& out,
           std::span<const SceneObject* const> toCover) {
    if (!object.ActiveSelf()) return;
    if (auto* group = object.GetComponent<CanvasGroup>()) context.groupAlpha *= group->alpha;
    const int panel = OpenPanel(object, context, out);
    if (panel >= 0) context.panel = panel;
    if (std::optional<Rect> screenRect = Enter(object, context)) {
        if (toCover.empty()) Emit(object, *screenRect, context, out.items);
        ClipToScrollList(object, *screenRect, context);
    }
    if (context.clip.width > 0 && context.clip.height > 0) {
        VisitChildren(object, context, out, toCover);
    }
    if (panel >= 0) out.spans->panels[panel].end = static_cast<std::uint32_t>(out.items.size());
}

}  // namespace

UiShape ShapeOfSprite(const std::string& sprite) {
    if (sprite.empty() || sprite == "white") return UiShape::Solid;
    if (sprite == "rounded") return UiShape::Rounded;
    if (sprite == "circle") return UiShape::Circle;
    return UiShape::Picture;
}

std::vector<UiItem> BuildUiList(int screenWidth, int screenHeight, UiSpans* spans) {
    std::vector<UiItem> items;
    if (spans) spans->Clear();
    const Rect screen{0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
    const std::vector<Canvas*> canvases = Canvas::ActiveCanvases();
    Way way;
    const std::size_t covered = TopHidingCover(canvases, screen, way);
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        const Canvas& canvas = *canvases[i];
        if (i >= covered || covered == canvases.size()) {
            const std::span<const SceneObject* const> toCover =
                i == covered ? way.Steps().subspan(1) : std::span<const SceneObject* const>{};
            Output out{items, spans, canvas.sortingOrder};
            Visit(canvas.Object(), CanvasContext(canvas, screen), out, toCover);
        }
        if (spans) {
            spans->canvases.push_back(
                {canvas.sortingOrder, static_cast<std::uint32_t>(items.size())});
        }
    }
    return items;
}

bool UiHidesWorld(int screenWidth, int screenHeight) {
    const Rect screen{0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
    const std::vector<Canvas*> canvases = Canvas::ActiveCanvases();
    Way way;
    return TopHidingCover(canvases, screen, way) < canvases.size();
}

}  // namespace engine::desktop
