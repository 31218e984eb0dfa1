#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A text widget: UTF-8 text laid out in its rectangle.
class Text : public ComponentOf<Text, Graphic> {
  public:
    std::string text;
    int fontSize = 32;
    bool bold = false;
    bool wrap = true;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    float lineSpacing = 1.2f;

    const std::string& GetText() const { return text; }
    void SetText(std::string value) {
        text = std::move(value);
        ++revision_;
    }
    // Counts the texts set, so that whoever lays out a long text can tell a new one without
    // comparing it whole.
    std::uint64_t Revision() const { return revision_; }

  private:
    std::uint64_t revision_ = 0;
};

}  // namespace engine
