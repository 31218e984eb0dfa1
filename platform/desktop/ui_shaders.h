#pragma once

// GLSL of the UI pass: textured quads, and rounded boxes and discs drawn from their distance
// field so that their edges stay smooth at any size.
//
// Its fragment stage takes inputs of the world's types in the world's order (two vec3 and a
// vec2, every component read, and the pixel's position): a software rasteriser builds a
// triangle-setup routine, some 3 ms of LLVM on the first frame, for each distinct set of fragment
// inputs, and so one routine serves both passes. The quad's colour and size come as constant
// vertex attributes, not uniforms: the linker moves a uniform that is only passed on into the
// fragment stage, and the inputs would lose that layout.
namespace engine::desktop::shaders {

inline constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aSize;
uniform vec4 uRect;
uniform vec2 uScreen;
out vec3 vRgb;
out vec3 vAlphaAndSize;
out vec2 vLocal;
void main() {
    vRgb = aColor.rgb;
    vAlphaAndSize = vec3(aColor.a, aSize);
    vLocal = aCorner;
    vec2 pixel = uRect.xy + aCorner * uRect.zw;
    gl_Position = vec4(pixel / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kUiFragment = R"(#version 330 core
in vec3 vRgb;
in vec3 vAlphaAndSize;
in vec2 vLocal;
uniform sampler2D uTexture;
uniform int uShape;
uniform vec2 uCentre;
uniform float uRadius;
out vec4 fragColor;
void main() {
    vec4 color = vec4(vRgb, vAlphaAndSize.x);
    if (uShape == 0) {
        color *= texture(uTexture, vec2(vLocal.x, 1.0 - vLocal.y));
    } else {
        vec2 size = vAlphaAndSize.yz;
        vec2 p = gl_FragCoord.xy - uCentre;
        float distance;
        if (uShape == 1) {
            vec2 q = abs(p) - (size * 0.5 - vec2(uRadius));
            distance = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - uRadius;
        } else {
            distance = length(p) - min(size.x, size.y) * 0.5;
        }
        color.a *= clamp(0.5 - distance, 0.0, 1.0);
    }
    fragColor = color;
}
)";

}  // namespace engine::desktop::shaders
