#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::desktop {

// Width in pixels of a piece of UTF-8 text in the font being laid out.
using MeasureText = std::function<float(std::string_view)>;

// Breaks UTF-8 text into lines no wider than `maxWidth`: at line feeds always, and when `wrap` is
// set also wherever Unicode's line breaking rules allow (between words, between any two Chinese,
// Japanese or Korean characters, never before closing punctuation). A word longer than a whole
// line is broken between its characters. Spaces where a line breaks are dropped.
std::vector<std::string> BreakLines(std::string_view text, float maxWidth, bool wrap,
                                    const MeasureText& measure);

}  // namespace engine::desktop
