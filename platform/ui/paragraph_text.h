#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/ui/rect_transform.h"

namespace engine {

class Text;

// Shows a long text (a policy thousands of units tall) as one label per line of its source,
// stacked from the top of this object's rectangle, and keeps only the labels near the viewport of
// the scroll list around it active, so a frame draws what can be seen and no single text is ever
// laid out or rasterised whole. The source is the Text on this object: its text and style are what
// the labels show; it draws nothing itself.
class ParagraphText : public ComponentOf<ParagraphText> {
  public:
    // How far beyond the viewport labels stay active, in viewport heights, so a quick scroll
    // never shows a gap for a frame.
    float keepAhead = 0.5f;

    // The height the source's text takes at a width, in canvas units.
    float Height(float width) const;
    // Lays the labels out for the source as it is now. Each frame does it by itself for a text
    // set with SetText or of another length, or a new width; a text of the same length written
    // into the field directly waits for this.
    void Refresh();
    // The labels that are active now.
    int ActiveLabels() const;

    void OnCreate() override;
    void OnFrame() override;

  private:
    struct Piece {
        Ref<SceneObject> label;
        float top = 0;  // distance from the top of this object's rectangle
        float height = 0;
    };

    Text& Source() const;
    void Lay(bool compareText);
    void Rebuild(float width);
    // `mine` is this object's canvas rectangle.
    void ShowOnlyNearViewport(const Rect& mine);

    std::vector<Piece> pieces_;
    // The run of labels left active by the last look at the viewport (every one before any).
    std::size_t shownFirst_ = 0;
    std::size_t shownEnd_ = std::numeric_limits<std::size_t>::max();
    std::string laidText_;
    std::uint64_t laidRevision_ = 0;
    float laidWidth_ = -1;
};

}  // namespace engine
