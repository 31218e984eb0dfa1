#pragma once

// GLSL of the stretch: the world's smaller frame laid over the whole window, filtered smoothly.
// Its vertex stage is the bloom's one triangle that covers the target (bloom_shaders.h).
namespace engine::desktop::shaders {

inline constexpr const char* kStretchFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uFrame;
out vec4 fragColor;
void main() {
    fragColor = vec4(texture(uFrame, vUv).rgb, 1.0);
}
)";

}  // namespace engine::desktop::shaders
