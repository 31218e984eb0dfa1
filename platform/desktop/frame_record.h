#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "platform/math.h"

namespace engine::desktop {

// What a frame would put on the screen, written down as it is prepared: every value its drawing
// reads (sizes, the camera, each mesh's matrix and material, each UI quad), in drawing order. A
// frame whose record equals that of the picture on the screen would draw the same pixels, so the
// window neither draws nor presents it: a still screen costs the CPU nothing but the engine's
// own step. Comparing what is drawn, rather than watching for motion, catches every way a
// picture can change (a routine recolouring a text, a tween, an afterimage fading) and misses
// none.
class FrameRecord {
  public:
    // Starts the record of a new frame.
    void Begin() { current_.clear(); }
    // Values are written as their bytes: numbers, enumerations and pointers (to things that live
    // as long as the picture that draws them, such as textures and meshes).
    template <typename T>
    void Add(const T& value) {
        static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>);
        const auto* bytes = reinterpret_cast<const std::byte*>(&value);
        current_.insert(current_.end(), bytes, bytes + sizeof value);
    }
    template <glm::length_t N>
    void Add(const glm::vec<N, float>& v) {
        for (glm::length_t i = 0; i < N; ++i) Add(v[i]);
    }
    void Add(const Quat& q) { Add(Vec4(q.x, q.y, q.z, q.w)); }
    void Add(const Mat4& m) {
        for (glm::length_t column = 0; column < 4; ++column) Add(m[column]);
    }

    // Whether the frame recorded since Begin would draw another picture than the one shown.
    bool Changed() const { return !shownKnown_ || current_ != shown_; }
    // The frame recorded since Begin is now on the screen.
    void Shown() {
        shown_.swap(current_);
        shownKnown_ = true;
    }
    // The screen no longer holds the last picture (the window was uncovered or resized): the
    // next frame is drawn whatever it holds.
    void Forget() { shownKnown_ = false; }

  private:
    std::vector<std::byte> current_;
    std::vector<std::byte> shown_;
    bool shownKnown_ = false;
};

}  // namespace engine::desktop
