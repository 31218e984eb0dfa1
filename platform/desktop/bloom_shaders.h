#pragma once

// GLSL of the bloom: full-screen passes over the world's frame, whose alpha says how much each
// pixel glows.
namespace engine::desktop::shaders {

// One triangle that covers the target, made from the vertex index alone.
inline constexpr const char* kBloomVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The glowing light of the frame at half its size: four filtered taps a texel off centre, so
// every frame pixel under the smaller one counts and a thin bright edge is not lost.
inline constexpr const char* kBloomExtractFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uFrame;
uniform vec2 uTexel;
out vec4 fragColor;
vec3 Glow(vec2 uv) {
    vec4 s = texture(uFrame, uv);
    return s.rgb * s.a;
}
void main() {
    vec3 sum = Glow(vUv + vec2(-uTexel.x, -uTexel.y)) + Glow(vUv + vec2(uTexel.x, -uTexel.y)) +
               Glow(vUv + vec2(-uTexel.x, uTexel.y)) + Glow(vUv + vec2(uTexel.x, uTexel.y));
    fragColor = vec4(sum * 0.25, 1.0);
}
)";

// A nine-texel Gaussian along one axis in five filtered taps (neighbouring texels are read in
// pairs between their centres, weighted as the pair).
inline constexpr const char* kBloomBlurFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uStep;
out vec4 fragColor;
const float kOffsets[3] = float[](0.0, 1.3846153846, 3.2307692308);
const float kWeights[3] = float[](0.2270270270, 0.3162162162, 0.0702702703);
void main() {
    vec3 sum = texture(uSource, vUv).rgb * kWeights[0];
    for (int i = 1; i < 3; ++i) {
        sum += texture(uSource, vUv + uStep * kOffsets[i]).rgb * kWeights[i];
        sum += texture(uSource, vUv - uStep * kOffsets[i]).rgb * kWeights[i];
    }
    fragColor = vec4(sum, 1.0);
}
)";

// The frame with its glow laid over it, halos from tight to wide, screened rather than added so
// that bright surfaces do not burn out to white. A glowing surface takes less of the light than
// what is around it, so it keeps its own shading and bright edge.
inline constexpr const char* kBloomComposeFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uFrame;
uniform sampler2D uHalos[3];
uniform vec3 uStrength;
out vec4 fragColor;
void main() {
    vec4 frame = texture(uFrame, vUv);
    vec3 glow = texture(uHalos[0], vUv).rgb * uStrength.x +
                texture(uHalos[1], vUv).rgb * uStrength.y +
                texture(uHalos[2], vUv).rgb * uStrength.z;
    glow *= 1.0 - 0.6 * frame.a;
    fragColor = vec4(1.0 - (1.0 - frame.rgb) * (1.0 - clamp(glow, 0.0, 1.0)), 1.0);
}
)";

}  // namespace engine::desktop::shaders
