/*
 * Holds one process-wide surface size, portrait until SetSize replaces it.
 */
#include "platform/screen.h"

namespace engine {
namespace {
int width = 720;
int height = 1280;
}  // namespace

int Screen::Width() {
    return width;
}
int Screen::Height() {
    return height;
}
void Screen::SetSize(int w, int h) {
    // Neither side drops below 1: SetSize(0, -5) stores 1 by 1.
    width = w > 0 ? w : 1;
    height = h > 0 ? h : 1;
}

}  // namespace engine
