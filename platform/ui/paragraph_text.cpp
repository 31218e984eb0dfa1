/*
 * Splits a long text at its newlines into one label per non-empty line and keeps active those near
 * the scroll viewport. Each frame goes through Lay, which rebuilds the labels if the text or width
 * changed and then updates which are active. The pieces stay sorted from top to bottom so the
 * visible run can be found by binary search, and the last run is remembered to limit how many
 * labels are touched.
 */
#include "platform/ui/paragraph_text.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "platform/scene_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/text.h"
#include "platform/ui/text_estimate.h"

namespace engine {
namespace {

// The views point into the caller's text, which must outlive them. "a\n\nb" gives "a", "" and "b";
// an empty text gives one empty line.
std::vector<std::string_view> SourceLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

float LineAdvance(const Text& text) {
    return static_cast<float>(text.fontSize) * text.lineSpacing;
}

// Height and Rebuild both use this, so the reported height matches the stacked labels. At font
// size 20 and spacing 1.2, a line estimated to wrap into 3 rows takes 72 units.
float HeightOf(const Text& style, std::string_view line, float width) {
    return LineAdvance(style) *
           static_cast<float>(EstimateLineCount(line, static_cast<float>(style.fontSize), width));
}

// The search starts at the parent, and the nearest list wins.
const ScrollList* EnclosingScrollList(const SceneObject& object) {
    for (const SceneObject* o = object.Parent(); o; o = o->Parent()) {
        if (auto* list = o->GetComponent<ScrollList>()) return list;
    }
    return nullptr;
}

}  // namespace

Text& ParagraphText::Source() const {
    auto* text = GetComponent<Text>();
    if (!text) throw std::logic_error("ParagraphText needs a Text on its object");
    return *text;
}

// The labels show the text, so drawing the source as well would double it.
void ParagraphText::OnCreate() {
    Source().enabled = false;
}

float ParagraphText::Height(float width) const {
    const Text& source = Source();
    if (source.text.empty()) return 0;
    float height = 0;
    for (std::string_view line : SourceLines(source.text)) height += HeightOf(source, line, width);
    return height;
}

void ParagraphText::OnFrame() {
    Lay(false);  // a policy is thousands of characters: not compared every frame
}

void ParagraphText::Refresh() {
    Lay(true);
}

void ParagraphText::Lay(bool compareText) {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const Rect mine = rect->CanvasRect();
    const Text& source = Source();
    // Cheap checks come first; the full comparison runs only on Refresh, and only when revision
    // and length both match.
    const bool newText = source.Revision() != laidRevision_ ||
                         source.text.size() != laidText_.size() ||
                         (compareText && source.text != laidText_);
    if (newText || mine.width != laidWidth_) Rebuild(mine.width);
    ShowOnlyNearViewport(mine);
}

// Old labels are replaced as a whole. The text, revision and width are recorded even for an empty
// source, so Lay does not rebuild again until one changes.
void ParagraphText::Rebuild(float width) {
    for (Piece& piece : pieces_) {
        if (SceneObject* label = piece.label.Get()) SceneObject::Destroy(label);
    }
    pieces_.clear();
    shownFirst_ = 0;
    shownEnd_ = std::numeric_limits<std::size_t>::max();  // a new label starts active
    const Text& source = Source();
    laidText_ = source.text;
    laidRevision_ = source.Revision();
    laidWidth_ = width;
    if (laidText_.empty()) return;
    float top = 0;
    int index = 0;
    for (std::string_view line : SourceLines(laidText_)) {
        const float height = HeightOf(source, line, width);
        // Blank lines get no label but still take up height and an index, so "a\n\nb" yields Line0
        // and Line2 with a gap between them.
        if (!line.empty()) {
            SceneObject& label = SceneObject::Create("Line" + std::to_string(index), &Object());
            // Anchored across the parent's top edge with the pivot at its own top, the label spans
            // the full width and hangs `top` units down.
            label.AddComponent<RectTransform>()
                .Anchors({0, 1}, {1, 1})
                .Size({0, height})
                .At({0, -top})
                .pivot = {0.5f, 1.0f};
            auto& text = label.AddComponent<Text>();
            text.text = std::string(line);
            text.fontSize = source.fontSize;
            text.bold = source.bold;
            text.color = source.color;
            text.lineSpacing = source.lineSpacing;
            text.wrap = true;
            text.alignment = TextAnchor::UpperLeft;
            pieces_.push_back({label, top, height});
        }
        top += height;
        ++index;
    }
}

void ParagraphText::ShowOnlyNearViewport(const Rect& mine) {
    const ScrollList* list = EnclosingScrollList(Object());
    auto* viewportRect = list ? list->Object().GetComponent<RectTransform>() : nullptr;
    if (!viewportRect) return;  // nothing scrolls it: every label stays
    const Rect view = viewportRect->CanvasRect();
    const float margin = view.height * keepAhead;
    // Canvas y grows upward, so the margin is added above the view and subtracted below. A view
    // from 0 to 1000 with keepAhead 0.5 covers -500 to 1500.
    const float viewTop = view.y + view.height + margin;
    const float viewBottom = view.y - margin;
    const float myTop = mine.y + mine.height;
    // The labels are stacked top to bottom, so those near the view are one run: from the first
    // whose bottom is above the view's bottom edge to the last whose top is below its top edge.
    const auto below = [&](const Piece& piece) { return myTop - piece.top > viewBottom; };
    const auto above = [&](const Piece& piece) {
        return !(myTop - piece.top - piece.height < viewTop);
    };
    // Binary search works because each predicate holds for a leading stretch of the pieces. With
    // myTop 2000, a range of -500 to 1500 and labels 100 high, first is 5, the first whose bottom
    // is below 1500, and end is 25, one past the last whose top is above -500.
    const auto first = static_cast<std::size_t>(
        std::partition_point(pieces_.begin(), pieces_.end(), above) - pieces_.begin());
    const auto end = static_cast<std::size_t>(
        std::partition_point(pieces_.begin(), pieces_.end(), below) - pieces_.begin());
    // Only the labels of the run shown until now and of the new one can change.
    const std::size_t from = std::min(shownFirst_, first);
    // After a rebuild shownEnd_ is the largest size_t, so the clamp makes this pass visit every
    // new label.
    const std::size_t to = std::min(std::max(shownEnd_, end), pieces_.size());
    for (std::size_t i = from; i < to; ++i) {
        SceneObject* label = pieces_[i].label.Get();
        if (!label) continue;
        const bool near = i >= first && i < end;
        if (label->ActiveSelf() != near) label->SetActive(near);
    }
    shownFirst_ = first;
    // Keeps the stored run from ending before it starts.
    shownEnd_ = std::max(first, end);
}

int ParagraphText::ActiveLabels() const {
    int active = 0;
    for (const Piece& piece : pieces_) {
        if (const SceneObject* label = piece.label.Get(); label && label->ActiveSelf()) ++active;
    }
    return active;
}

}  // namespace engine
