/*
 * Keeps a list of the enabled cameras and converts between world points and screen pixels. Both
 * directions use the same product of projection and view, one of them inverted, with the aspect
 * taken from the current screen size, so a point converted there and back returns to its place.
 */
#include "platform/camera.h"

#include <algorithm>
#include <vector>

#include "platform/scene_object.h"
#include "platform/screen.h"

namespace engine {
namespace {
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

// Among several main cameras the one enabled earliest wins; disabling and enabling it again moves
// it to the back.
Ref<Camera> Camera::Main() {
    for (Camera* camera : Enabled()) {
        if (camera->isMain) return camera;
    }
    return nullptr;
}

void Camera::OnEnable() {
    Enabled().push_back(this);
}
void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

Mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    Vec3 eye = t.Position();
    Quat rotation = t.Rotation();
    Vec3 forward = rotation * Vec3(0, 0, 1);
    Vec3 up = rotation * Vec3(0, 1, 0);
    // Looking down +z, lookAt puts world +x on the left. The flip negates the view's x, so seen
    // from the origin (1, 0, 5) lands at x = 1 instead of -1.
    const Mat4 mirrorX = glm::scale(Mat4(1.0f), Vec3(-1.0f, 1.0f, 1.0f));
    return mirrorX * glm::lookAt(eye, eye + forward, up);
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    float width = static_cast<float>(Screen::Width());
    float height = static_cast<float>(Screen::Height());
    Vec4 clip = ProjectionMatrix(width / height) * ViewMatrix() * Vec4(world, 1.0f);
    // clip.w is the distance in front of the eye. Behind the eye it is negative and the division
    // flips x and y, so callers must check z before using them.
    Vec3 ndc = Vec3(clip) / clip.w;
    return {(ndc.x + 1) / 2 * width, (ndc.y + 1) / 2 * height, clip.w};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    float width = static_cast<float>(Screen::Width());
    float height = static_cast<float>(Screen::Height());
    Mat4 inverse = glm::inverse(ProjectionMatrix(width / height) * ViewMatrix());
    Vec2 ndc{screen.x / width * 2 - 1, screen.y / height * 2 - 1};
    auto unproject = [&](float z) {
        Vec4 p = inverse * Vec4(ndc, z, 1.0f);
        return Vec3(p) / p.w;
    };
    // Along the ray through the pixel to the point at the asked distance in front of the eye.
    Vec3 near = unproject(-1.0f);
    Vec3 far = unproject(1.0f);
    const Transform& t = GetTransform();
    Vec3 forward = t.Rotation() * Vec3(0, 0, 1);
    float nearDepth = glm::dot(near - t.Position(), forward);
    float farDepth = glm::dot(far - t.Position(), forward);
    // With depths of 0.1 and 200, a z of 10 goes 9.9 / 199.9, about 0.05, of the way from near to
    // far.
    return near + (far - near) * ((screen.z - nearDepth) / (farDepth - nearDepth));
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& screen) const {
    return {screen.x / Screen::Width(), screen.y / Screen::Height(), screen.z};
}

}  // namespace engine
