#pragma once

// GLSL of the UI pass: textured quads, and rounded boxes and discs drawn from their distance
// field so that their edges stay smooth at any size.
namespace engine::desktop::shaders {

inline constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
uniform vec4 uRect;
uniform vec2 uScreen;
out vec2 vLocal;
void main() {
    vLocal = aCorner;
    vec2 pixel = uRect.xy + aCorner * uRect.zw;
    gl_Position = vec4(pixel / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kUiFragment = R"(#version 330 core
in vec2 vLocal;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform int uShape;
uniform vec2 uSize;
uniform float uRadius;
out vec4 fragColor;
void main() {
    vec4 color = uColor;
    if (uShape == 0) {
        color *= texture(uTexture, vec2(vLocal.x, 1.0 - vLocal.y));
    } else {
        vec2 p = (vLocal - 0.5) * uSize;
        float distance;
        if (uShape == 1) {
            vec2 q = abs(p) - (uSize * 0.5 - vec2(uRadius));
            distance = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - uRadius;
        } else {
            distance = length(p) - min(uSize.x, uSize.y) * 0.5;
        }
        color.a *= clamp(0.5 - distance, 0.0, 1.0);
    }
    fragColor = color;
}
)";

}  // namespace engine::desktop::shaders
