#include "platform/desktop/visible_parts.h"

#include <algorithm>

namespace engine::desktop {
namespace {

// Bands a picture's rows are taken in: enough to follow a round hole closely, few enough that
// the rectangles stay a handful of draws.
constexpr int kBands = 16;

// Columns [begin, end) of the hole in rows [top, bottom); begin == end when there is none.
struct Hole {
    int begin = 0;
    int end = 0;
    bool operator==(const Hole&) const = default;
};

bool ColumnClear(const MipLevel& level, int x, int top, int bottom) {
    for (int y = top; y < bottom; ++y) {
        if (level.rgba[(static_cast<std::size_t>(y) * level.width + x) * 4 + 3] != 0) return false;
    }
    return true;
}

// A place in [begin, end) filters texels begin - 1 to end, so the hole is one texel in from
// each side of the clear run about the middle column; the rows it filters reach one beyond the
// band the same way.
Hole HoleInBand(const MipLevel& level, int top, int bottom) {
    const int reachTop = std::max(0, top - 1);
    const int reachBottom = std::min(level.height, bottom + 1);
    const int middle = level.width / 2;
    if (!ColumnClear(level, middle, reachTop, reachBottom)) return {};
    int first = middle;
    while (first > 0 && ColumnClear(level, first - 1, reachTop, reachBottom)) --first;
    int last = middle;
    while (last + 1 < level.width && ColumnClear(level, last + 1, reachTop, reachBottom)) ++last;
    if (last - first < 2) return {};
    return {first + 1, last};
}

}  // namespace

std::vector<Rect> VisibleParts(const MipLevel& level) {
    const int bandRows = std::max(1, level.height / kBands);
    const auto w = static_cast<float>(level.width);
    const auto h = static_cast<float>(level.height);
    std::vector<Rect> parts;
    bool anyHole = false;
    auto addBand = [&](int top, int bottom, const Hole& hole) {
        float v = top / h;
        float rows = (bottom - top) / h;
        if (hole.begin == hole.end) {
            parts.push_back({0, v, 1, rows});
            return;
        }
        anyHole = true;
        parts.push_back({0, v, hole.begin / w, rows});
        parts.push_back({hole.end / w, v, (level.width - hole.end) / w, rows});
    };
    int top = 0;
    Hole hole = HoleInBand(level, 0, std::min(bandRows, level.height));
    for (int next = bandRows; next < level.height; next += bandRows) {
        Hole below = HoleInBand(level, next, std::min(next + bandRows, level.height));
        if (below == hole) continue;
        addBand(top, next, hole);
        top = next;
        hole = below;
    }
    addBand(top, level.height, hole);
    if (!anyHole) parts.clear();
    return parts;
}

}  // namespace engine::desktop
