#pragma once

#include <functional>
#include <vector>

#include "platform/math.h"
#include "platform/mesh_renderer.h"

namespace engine::desktop {

// One mesh to draw this frame, in the order it is to be drawn.
struct DrawItem {
    const MeshRenderer* renderer = nullptr;
    Mat4 model{1.0f};
    bool blended = false;
    float depth = 0;  // distance in front of the camera
};

// Every visible renderer in drawing order: opaque surfaces front to back (so the depth test
// saves the most work), then blended ones back to front. A material counts as blended when it is
// marked transparent or its "_Color" is not fully opaque, so a fading solid (a blinking ball)
// fades instead of staying solid.
std::vector<DrawItem> BuildDrawList(const std::vector<MeshRenderer*>& renderers, const Mat4& view,
                                    const std::function<Mat4(const MeshRenderer&)>& modelOf);
// Whether surfaces of the material are blended (see above).
bool IsBlended(const Material& material);

}  // namespace engine::desktop
