/*
 * Flattens the active scene tree under the canvas into a list of controls, labels and cards, then
 * searches that list for layout faults. TakeInventory walks the tree in drawing order, and the
 * order of the list carries meaning: a later element is drawn over an earlier one. Faults and
 * SmallFaults only read the inventory and return readable messages. Positions are in canvas units,
 * and text extents are estimated from character counts instead of being measured with a font.
 */
#include "tests/layout/screen_inventory.h"

#include <algorithm>
#include <sstream>

#include "platform/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/text.h"

namespace layout {
namespace {

constexpr float kLineHeight = 1.0f;  // of the font size: the ink of one line
constexpr float kOverlapTolerance = 2.0f;
// Text sizes are estimates, so a label counts as too long only when it passes its box by more than
// this.
constexpr float kFitTolerance = 4.0f;

// Width and height of the shared area, negative when the rectangles lie apart. Both must exceed
// the tolerance: spans 0 to 100 and 99 to 149 share 1 unit, which a tolerance of 2 lets pass.
bool Overlap(const engine::Rect& a, const engine::Rect& b, float tolerance) {
    float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > tolerance && h > tolerance;
}

// Half a unit of slack absorbs rounding. With a margin of 8 on a screen 720 wide, the inner
// rectangle may run from 7.5 to 712.5.
bool Inside(const engine::Rect& inner, const engine::Rect& outer, float margin) {
    return inner.x >= outer.x + margin - 0.5f && inner.y >= outer.y + margin - 0.5f &&
           inner.x + inner.width <= outer.x + outer.width - margin + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height - margin + 0.5f;
}

bool Covers(const engine::Rect& outer, const engine::Rect& inner) {
    return Inside(inner, outer, 0.0f);
}

// A blank line in the middle counts, but a final newline adds no line and an empty string gives
// none.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The rectangle a text's glyphs take in its box, as its alignment places them.
engine::Rect Ink(const engine::Text& text, const engine::Rect& box) {
    float size = static_cast<float>(text.fontSize);
    float width = 0.0f;
    int lineCount = 0;
    for (const std::string& line : Lines(text.text)) {
        float w = EstimatedWidth(line) * size;
        int wrapped =
            text.wrap && box.width > 0 ? std::max(1, static_cast<int>(w / box.width + 1)) : 1;
        // Wrapped text never counts as wider than its box, so it can only be too tall; unwrapped
        // text keeps its full width and can be reported as too wide.
        width = std::max(width, text.wrap ? std::min(w, box.width) : w);
        lineCount += wrapped;
    }
    // One line of ink plus an advance for each further line: size 20, spacing 1.2 and 3 lines give
    // 20 + 48 = 68. Visit skips empty texts, so there is at least one line.
    float height = size * kLineHeight + size * text.lineSpacing * static_cast<float>(lineCount - 1);
    using A = engine::TextAnchor;
    // Centred unless the alignment says otherwise; ink wider than the box then sticks out on both
    // sides.
    float x = box.x + (box.width - width) / 2;
    if (text.alignment == A::UpperLeft || text.alignment == A::MiddleLeft ||
        text.alignment == A::LowerLeft)
        x = box.x;
    if (text.alignment == A::UpperRight || text.alignment == A::MiddleRight ||
        text.alignment == A::LowerRight)
        x = box.x + box.width - width;
    // Canvas y grows upward, so upper alignments add the box height and lower ones start at box.y.
    float y = box.y + (box.height - height) / 2;
    if (text.alignment == A::UpperLeft || text.alignment == A::UpperCenter ||
        text.alignment == A::UpperRight)
        y = box.y + box.height - height;
    if (text.alignment == A::LowerLeft || text.alignment == A::LowerCenter ||
        text.alignment == A::LowerRight)
        y = box.y;
    return {x, y, width, height};
}

// Both alphas multiply, so a half-transparent graphic in a group faded to 0.08 comes to 0.04 and
// counts as hidden.
bool Shows(const engine::Graphic& graphic) {
    return graphic.enabled && graphic.color.a * graphic.EffectiveAlpha() > 0.05f;
}

// Visits parents before children and siblings in order, which puts the elements in drawing order.
struct Walk {
    Inventory& inventory;
    // A running number given to each element, not the nesting level; it keeps counting when
    // AddSurface empties the list.
    int depth = 0;

    // inControl is true below a control: text and images there belong to it and are not recorded,
    // so a button does not collide with its own caption. A control nested in another is still
    // recorded.
    void Visit(const engine::SceneObject& object, bool inControl) {
        if (!object.ActiveInHierarchy()) return;
        // What a scroll list holds is clipped to it; the list itself is what must fit.
        if (object.GetComponent<engine::ScrollList>()) {
            Add(Kind::Control, object, CanvasRect(object));
            return;
        }
        const bool isControl = object.GetComponent<engine::Control>() != nullptr;
        const engine::Rect box = CanvasRect(object);
        // Tested first, so an object that is both a control and an image counts as a control and
        // never as a covering layer.
        if (isControl) {
            Add(Kind::Control, object, box);
        } else if (auto* text = object.GetComponent<engine::Text>()) {
            if (!inControl && !text->text.empty() && Shows(*text)) {
                // The ink is what may collide or leave the screen; the box is kept to check that
                // the text fits it.
                Add(Kind::Label, object, Ink(*text, box), box);
                inventory.elements.back().fontSize = static_cast<float>(text->fontSize);
            }
        } else if (auto* image = object.GetComponent<engine::Image>()) {
            // Only images that take pointer hits count as surfaces; others are ignored as
            // decoration.
            if (!inControl && image->raycastTarget && Shows(*image)) AddSurface(object, box);
        }
        for (const engine::SceneObject* child : object.Children())
            Visit(*child, inControl || isControl);
    }

    static engine::Rect CanvasRect(const engine::SceneObject& object) {
        auto* rect = object.GetComponent<engine::RectTransform>();
        return rect ? rect->CanvasRect() : engine::Rect{};
    }

    void Add(Kind kind, const engine::SceneObject& object, engine::Rect rect) {
        Add(kind, object, rect, rect);
    }
    void Add(Kind kind, const engine::SceneObject& object, engine::Rect rect, engine::Rect box) {
        inventory.elements.push_back({kind, object.Path(), rect, box, depth++});
    }
    // A layer over the whole screen hides everything drawn before it.
    void AddSurface(const engine::SceneObject& object, engine::Rect rect) {
        // The layer itself is not recorded either. Its children are visited next, so they start
        // the new list.
        if (Covers(rect, inventory.screen)) {
            inventory.elements.clear();
            return;
        }
        Add(Kind::Card, object, rect);
    }
};

// The slash check keeps siblings with a common prefix apart: "Canvas/Menu" is an ancestor of
// "Canvas/Menu/Play" but not of "Canvas/MenuBar".
bool IsAncestor(const std::string& ancestor, const std::string& path) {
    return path.size() > ancestor.size() && path.compare(0, ancestor.size(), ancestor) == 0 &&
           path[ancestor.size()] == '/';
}

std::string Describe(const Element& e) {
    std::ostringstream out;
    out << e.path << " [" << e.rect.x << ", " << e.rect.y << " " << e.rect.width << "x"
        << e.rect.height << "]";
    return out.str();
}

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Control:
            return "control";
        case Kind::Label:
            return "label";
        default:
            return "card";
    }
}

}  // namespace

float EstimatedWidth(const std::string& line) {
    float width = 0.0f;
    for (std::size_t i = 0; i < line.size();) {
        // Without the cast, a signed char would make bytes from 0x80 up negative, and they would
        // pass as ASCII.
        auto lead = static_cast<unsigned char>(line[i]);
        // The top bits of the first byte tell the length of the UTF-8 sequence: 110 means two
        // bytes, 1110 three, and anything else above ASCII is taken as four.
        int length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : 4;
        if (length == 1) {
            width += lead == ' ' ? 0.3f : 0.62f;
        } else {
            // Two-byte sequences are accents and symbols; three and four bytes are Chinese,
            // full-width punctuation and the like.
            width += length == 2 ? 0.62f : 1.0f;
        }
        i += static_cast<std::size_t>(length);
    }
    return width;
}

Inventory TakeInventory() {
    Inventory inventory;
    engine::SceneObject* canvas = engine::SceneObject::Find("Canvas");
    if (!canvas) return inventory;
    // Has to be set before the walk, because AddSurface compares each surface with it.
    inventory.screen = canvas->GetComponent<engine::Canvas>()->Bounds();
    Walk walk{inventory};
    for (const engine::SceneObject* child : canvas->Children()) walk.Visit(*child, false);
    return inventory;
}

std::vector<std::string> Faults(const Inventory& inventory, float safeMargin) {
    std::vector<std::string> faults;
    const auto& all = inventory.elements;
    for (const Element& e : all) {
        // Cards may reach the screen's edge; labels and controls must keep the margin.
        float margin = e.kind == Kind::Card ? 0.0f : safeMargin;
        if (!Inside(e.rect, inventory.screen, margin))
            faults.push_back(std::string(KindName(e.kind)) +
                             " out of the safe area: " + Describe(e));
        if (e.kind == Kind::Label && (e.rect.width > e.box.width + kFitTolerance ||
                                      e.rect.height > e.box.height + kFitTolerance))
            faults.push_back("label too long for its box: " + Describe(e) + " in a box " +
                             std::to_string(e.box.width) + "x" + std::to_string(e.box.height));
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Starting at i + 1 checks each pair once, with the element drawn later always as the one
        // on top.
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            const Element& under = all[i];
            const Element& over = all[j];
            // A child is expected to lie on its parent, so such pairs are no collision.
            if (IsAncestor(under.path, over.path) || IsAncestor(over.path, under.path)) continue;
            // A card may lie on a card, and a label or control may sit on a card drawn before it;
            // what must not happen is a card hiding a label or control, or two of those colliding.
            if (under.kind == Kind::Card) continue;
            if (!Overlap(under.rect, over.rect, kOverlapTolerance)) continue;
            faults.push_back(std::string(KindName(over.kind)) + " " + Describe(over) + " over " +
                             KindName(under.kind) + " " + Describe(under));
        }
    }
    return faults;
}

// Multiplying by scale turns canvas units into pixels: a font size of 24 at scale 0.5 is 12 px.
// Values equal to the minimum pass.
std::vector<std::string> SmallFaults(const Inventory& inventory, float scale, float minTextPixels,
                                     float minControlPixels) {
    std::vector<std::string> faults;
    for (const Element& e : inventory.elements) {
        if (e.kind == Kind::Label && e.fontSize * scale < minTextPixels)
            faults.push_back("label drawn " + std::to_string(e.fontSize * scale) +
                             " px tall: " + Describe(e));
        // The shorter side decides: a 200x60 control at scale 0.75 is 45 px across, too small for
        // a minimum of 48 despite its width.
        const float side = std::min(e.box.width, e.box.height) * scale;
        if (e.kind == Kind::Control && side < minControlPixels)
            faults.push_back("control drawn " + std::to_string(side) +
                             " px across: " + Describe(e));
    }
    return faults;
}

}  // namespace layout
