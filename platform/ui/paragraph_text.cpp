#include "platform/ui/paragraph_text.h"

#include <stdexcept>
#include <string_view>

#include "platform/scene_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/text.h"
#include "platform/ui/text_estimate.h"

namespace engine {
namespace {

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

float HeightOf(const Text& style, std::string_view line, float width) {
    return LineAdvance(style) *
           static_cast<float>(EstimateLineCount(line, static_cast<float>(style.fontSize), width));
}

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
    Refresh();
}

void ParagraphText::Refresh() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const float width = rect->CanvasRect().width;
    if (Source().text != laidText_ || width != laidWidth_) Rebuild(width);
    ShowOnlyNearViewport();
}

void ParagraphText::Rebuild(float width) {
    for (Piece& piece : pieces_) {
        if (SceneObject* label = piece.label.Get()) SceneObject::Destroy(label);
    }
    pieces_.clear();
    const Text& source = Source();
    laidText_ = source.text;
    laidWidth_ = width;
    if (laidText_.empty()) return;
    float top = 0;
    int index = 0;
    for (std::string_view line : SourceLines(laidText_)) {
        const float height = HeightOf(source, line, width);
        if (!line.empty()) {
            SceneObject& label = SceneObject::Create("Line" + std::to_string(index), &Object());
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

void ParagraphText::ShowOnlyNearViewport() {
    const ScrollList* list = EnclosingScrollList(Object());
    auto* viewportRect = list ? list->Object().GetComponent<RectTransform>() : nullptr;
    if (!viewportRect) return;  // nothing scrolls it: every label stays
    const Rect view = viewportRect->CanvasRect();
    const Rect mine = GetComponent<RectTransform>()->CanvasRect();
    const float margin = view.height * keepAhead;
    const float viewTop = view.y + view.height + margin;
    const float viewBottom = view.y - margin;
    const float myTop = mine.y + mine.height;
    for (Piece& piece : pieces_) {
        SceneObject* label = piece.label.Get();
        if (!label) continue;
        const float top = myTop - piece.top;
        const bool near = top > viewBottom && top - piece.height < viewTop;
        if (label->ActiveSelf() != near) label->SetActive(near);
    }
}

int ParagraphText::ActiveLabels() const {
    int active = 0;
    for (const Piece& piece : pieces_) {
        if (const SceneObject* label = piece.label.Get(); label && label->ActiveSelf()) ++active;
    }
    return active;
}

}  // namespace engine
