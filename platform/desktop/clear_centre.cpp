#include "platform/desktop/clear_centre.h"

#include <algorithm>

namespace engine::desktop {
namespace {

bool AllClear(const MipLevel& level, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (level.rgba[(static_cast<std::size_t>(y) * level.width + x) * 4 + 3] != 0) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

Rect ClearCentre(const MipLevel& level) {
    // Grown a texel at a time on the shorter side; each step checks only the band it adds. The
    // texel beyond each edge is checked too, since linear filtering reaches it.
    const int shorter = std::min(level.width, level.height);
    auto halfWidth = [&](int step) { return step * level.width / shorter; };
    auto halfHeight = [&](int step) { return step * level.height / shorter; };
    const int cx = level.width / 2;
    const int cy = level.height / 2;
    int clear = 0;  // steps known clear, border included
    for (int step = 1; step <= shorter / 2; ++step) {
        int x0 = cx - halfWidth(step), x1 = cx + halfWidth(step);
        int y0 = cy - halfHeight(step), y1 = cy + halfHeight(step);
        int px0 = cx - halfWidth(step - 1), px1 = cx + halfWidth(step - 1);
        int py0 = cy - halfHeight(step - 1), py1 = cy + halfHeight(step - 1);
        if (!AllClear(level, x0, y0, x1, py0) || !AllClear(level, x0, py1, x1, y1) ||
            !AllClear(level, x0, py0, px0, py1) || !AllClear(level, px1, py0, x1, py1)) {
            break;
        }
        clear = step;
    }
    // One texel in from the checked border on every side.
    const int insetX = halfWidth(clear) - 1;
    const int insetY = halfHeight(clear) - 1;
    if (insetX < 1 || insetY < 1) return {};
    const auto w = static_cast<float>(level.width);
    const auto h = static_cast<float>(level.height);
    return {(cx - insetX) / w, (cy - insetY) / h, 2 * insetX / w, 2 * insetY / h};
}

}  // namespace engine::desktop
