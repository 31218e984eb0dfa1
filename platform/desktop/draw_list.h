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
    float depth = 0;         // distance in front of the camera
    bool aroundEye = false;  // the mesh's bounding sphere holds the camera
};

// The farthest any vertex of the mesh is from its origin.
float MeshReach(const Mesh& mesh);

// Every visible renderer in drawing order: opaque surfaces front to back, so the depth test
// rejects hidden pixels before they are shaded, then blended ones back to front. An opaque mesh
// whose bounding sphere holds the camera (a segment of the tube the camera flies in) goes after
// the other opaque ones: its origin may be near, but it is seen from inside and what it holds
// covers it. A material counts as blended when it is marked transparent or its "_Color" is not
// fully opaque, so a fading solid (a blinking ball) fades instead of staying solid. `reachOf`
// gives MeshReach, or a value kept from it.
std::vector<DrawItem> BuildDrawList(const std::vector<MeshRenderer*>& renderers, const Mat4& view,
                                    const std::function<Mat4(const MeshRenderer&)>& modelOf,
                                    const std::function<float(const Mesh&)>& reachOf = MeshReach);
// Whether surfaces of the material are blended (see above).
bool IsBlended(const Material& material);

}  // namespace engine::desktop
