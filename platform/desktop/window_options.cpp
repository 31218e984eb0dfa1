/*
 * Reads a size such as "720x1280" as two whole numbers, and gives nothing unless both sides lie
 * within 64 to 16384.
 */
#include "platform/desktop/window_options.h"

#include <charconv>

namespace engine::desktop {
namespace {

std::optional<int> ParseSide(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must use up the whole text: "720px" stops early and is refused. A second "x", as in
    // "1x2x3", lands in the height and fails here too.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < 64 || value > 16384) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::pair<int, int>> WindowOptions::ParseSize(std::string_view text) {
    auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    auto width = ParseSide(text.substr(0, x));
    auto height = ParseSide(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return std::make_pair(*width, *height);
}

}  // namespace engine::desktop
