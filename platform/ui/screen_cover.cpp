/*
 * Keeps one process-wide list of raw cover pointers: enabling a cover appends it, disabling erases
 * it, and Enabled hands out the live list itself.
 */
#include "platform/ui/screen_cover.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<const ScreenCover*>& EnabledCovers() {
    static std::vector<const ScreenCover*> covers;
    return covers;
}
}  // namespace

const std::vector<const ScreenCover*>& ScreenCover::Enabled() {
    return EnabledCovers();
}

void ScreenCover::OnEnable() {
    EnabledCovers().push_back(this);
}

void ScreenCover::OnDisable() {
    std::erase(EnabledCovers(), this);
}

}  // namespace engine
